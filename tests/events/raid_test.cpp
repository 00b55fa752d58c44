/*
 * Raises raids with seeds picked to give the wanted rolls, then compares the losses, chances and
 * experience left in EventManager's static fields with fixed figures. The tribe has to be set up
 * first, because its people and the turn go into those figures.
 */
#include "events/event_fixture.h"

using Raid = EventTest;

TEST_F(Raid, LossesGrowWithTheTribeAndTheTurnAndHoldAtTheLimit) {
    struct Case {
        int turn;
        double people;
        Roll strength;
        int ifWon, ifLost;
    };
    const Roll low = {1, 4}, medium = {3, 6}, high = {3, 3};
    // A victory costs about 0.6 of what a defeat costs, as in 144 against 240. In the last row
    // both losses stop at 2147483647, the largest int.
    const Case cases[] = {
        {25, 15, low, 1, 2},
        {12, 4, high, 4, 7},
        {30, 4, high, 9, 15},
        {150, 350, high, 144, 240},
        {200, 400, medium, 180, 300},
        {250, 1250, medium, 1405, 2342},
        {4000, 2e9, high, 2147483647, 2147483647},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.turn);
        become({.turn = test.turn, .people = test.people, .limit = 2'100'000'000});
        raiseEvent(EventId::raid, seedFor({{1, 2}, test.strength}));
        EXPECT_EQ(EventManager::winPeopleCause, test.ifWon);
        EXPECT_EQ(EventManager::losePeopleCause, test.ifLost);
    }
}

TEST_F(Raid, WitIsHighSoonerThanStrength) {
    std::map<int, int> fightChances, ruseChances;
    become({});
    for (int seed = 1; seed <= 1000; ++seed) {
        raiseEvent(EventId::raid, seed);
        DialogWindow::dismiss();
        fightChances[EventManager::enemyPower] = EventManager::chanceOfWin;
        ruseChances[whole(EventManager::enemyCult)] = EventManager::chanceOfChat;
    }
    // A strength of 60 still leaves a chance of 70, while a wit of 60 already brings it down to
    // 40.
    for (const auto& [strength, chance] : fightChances)
        EXPECT_EQ(chance, strength <= 32 ? 100 : strength <= 65 ? 70 : 40) << strength;
    for (const auto& [wit, chance] : ruseChances)
        EXPECT_EQ(chance, wit <= 32 ? 100 : wit <= 59 ? 70 : 40) << wit;
}

// With 11 people and nine fallen, two are left, and 9 / 2 gives 4.5. With 9 people nobody is left
// to divide by, and 0.1 is expected.
TEST_F(Raid, ExperienceIsTheShareOfTheFallenAndStaysFiniteWhenNobodyIsLeft) {
    struct Case {
        double people;
        Roll luck;
        double exp;
    };
    const Roll won = {10, 10}, lost = {1, 10};
    // Nine fall in a victory, fifteen in a defeat.
    for (const Case& test : {Case{11, won, 4.5}, {9, won, 0.1}, {30, lost, 0.5}, {0, lost, 0.1}}) {
        SCOPED_TRACE(test.people);
        become({.turn = 30, .people = test.people});
        play(EventId::raid, 1, {{1, 2}, {3, 3}}, {test.luck});
        EXPECT_EQ(EventManager::exp, test.exp);
    }
}
