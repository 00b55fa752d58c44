/*
 * Follows dialogs from tap to tap: events that wait behind one another, the notice that turns
 * battle experience into strength, and the choices a raid offers. The tests check the game's state
 * between taps, because effects belong to the moment a dialog appears. The last test is a plain
 * table of neighbour sizes.
 */
#include "events/event_fixture.h"

#include <limits>

using EventDialogs = EventTest;

TEST_F(EventDialogs, AWaitingEventDrawsWhenShownAndItsResultActsWhenShown) {
    become({});
    DialogWindow::base("first", "");
    raiseEvent(EventId::greatHunt, seedFor({{3, 3}, {1, 3}}));
    const int seed = Village::rndSeed;
    EventManager::genereEvent(EventId::coldWave);
    EXPECT_EQ(EventManager::iceAge, 0);

    // The cold wave opens first although the hunt was raised before it: the ice age has begun, but
    // the hunt has not yet made its four draws. The dialogs then follow as hunt, cold wave's
    // result, hunt's result.
    game->tapDialogButton(0);
    EXPECT_EQ(EventManager::iceAge, 1);
    EXPECT_EQ(Village::rndSeed, seed);

    // The cold wave's result has to wait behind the hunt, and the hunt's behind it.
    game->tapDialogButton(0);
    EXPECT_EQ(Village::rndSeed, stateAfter(seed, 4));
    EXPECT_EQ(Village::foodModNum, 1);
    game->tapDialogButton(0);
    EXPECT_EQ(Village::foodModNum, 0.9);
    EXPECT_EQ(Village::peopleNum, 100);
    game->tapDialogButton(0);
    EXPECT_EQ(Village::peopleNum, 115);
}

TEST_F(EventDialogs, BattleExperienceBecomesStrengthAndFadesInTheLateGame) {
    struct Case {
        int turn;
        double strength;
        const char* shown;
    };
    for (const Case& test :
         {Case{200, 1.05, " 5%."}, {201, 1.015, " 1%."}, {300, 1.015, " 1%."}, {301, 1.005, " 0%."}}) {
        SCOPED_TRACE(test.turn);
        become({.turn = test.turn});
        play(EventId::raidOnEnemy, 2);
        EXPECT_EQ(Village::powerModNum, 1);
        game->tapDialogButton(0);
        EXPECT_TRUE(game->shows(test.shown));
        game->tapDialogButton(0);
        EXPECT_DOUBLE_EQ(Village::finalPowerNum, 100 * test.strength);
        EXPECT_EQ(game->dialogButtons(), 0);
    }
}

TEST_F(EventDialogs, ALoneSurvivorKeepsTheExperienceUntilThereIsCompany) {
    become({.people = 1});
    play(EventId::raidOnEnemy, 2);
    game->tapDialogButton(0);
    EXPECT_EQ(game->dialogButtons(), 0);

    // The notice comes between the next choice and its result.
    Village::peopleNum = 1.5;
    play(EventId::coldWave, 1);
    EXPECT_TRUE(reads(Strings::eventExpSting));
    EXPECT_EQ(Village::foodModNum, 1);
    game->tapDialogButton(0);
    EXPECT_EQ(Village::foodModNum, 0.9);
    EXPECT_EQ(Village::powerModNum, 1.05);
}

TEST_F(EventDialogs, OnlyAfricaMaySurrenderWhicheverWasPlayedBefore) {
    for (const int region : {Region::africa, Region::east, Region::africa}) {
        become({region});
        raiseEvent(EventId::raid);
        EXPECT_EQ(game->dialogButtons(), region == Region::africa ? 4 : 3);
    }
}

TEST_F(EventDialogs, ExperienceThatIsNotANumberLeavesTheStrengthAlone) {
    become({});
    EventManager::exp = std::numeric_limits<double>::quiet_NaN();
    // Closing a dialog is when the experience would be turned into strength. NaN equals nothing,
    // so the check for 1 would fail if it got through.
    DialogWindow::base("", "");
    game->tapDialogButton(0);
    EXPECT_EQ(game->dialogButtons(), 0);
    EXPECT_EQ(Village::powerModNum, 1);
}

TEST_F(EventTest, NeighboursGrowFasterAsTheCenturiesPass) {
    struct Case {
        int turn;
        double people;
        int neighbours;
    };
    constexpr int most = std::numeric_limits<int>::max();
    // The rows fit people plus turn times a factor: 1 up to turn 70, 2 up to 140, 3 up to 200 and
    // 5 at 201. So 50 + 2 * 71 is 192. Fractions are dropped, and the last row stops at the
    // largest int.
    for (const Case& test : {Case{70, 50, 120},
                             {71, 50, 192},
                             {140, 50, 330},
                             {141, 50, 473},
                             {200, 50, 650},
                             {201, 50, 1055},
                             {5, 10.9, 15},
                             {4000, most, most}}) {
        SCOPED_TRACE(test.turn);
        become({.turn = test.turn, .people = test.people, .limit = most});
        EXPECT_EQ(EventManager::getMidPop(), test.neighbours);
    }
}
