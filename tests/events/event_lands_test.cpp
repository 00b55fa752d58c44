/*
 * Checks events that change a land: a better yield, more room, or the loss of part of it. Lands
 * are shared objects, so a test first resets the tribe with become, then opens the lands it needs,
 * and plays the event last.
 */
#include "events/event_fixture.h"
#include "events/event_lands.h"
#include "village/lands.h"

namespace {

class EventLands : public EventTest {
protected:
    static void open(const std::vector<const Land*>& opened) {
        for (const Land* land : opened) {
            land->capacity = 10;
            land->yield = 2;
        }
        Village::allMiniPanelsVisibilityUpdate();
    }
};

} // namespace

TEST_F(EventLands, EachCandidateTakesADrawUntilAnOpenOneRollsOne) {
    struct Case {
        std::vector<const Land*> opened;
        std::vector<Roll> rolls;
        const Land& picked;
    };
    const Roll any, hit = {1, 2}, miss = {2, 2};
    // Plant, river, desert, mount and savanna are tried in that order, and a closed land uses up
    // its draw too: with just the river open, the first hit is lost on plant. If none is picked,
    // wood gains. In the last row {3, 6} lies in the lower half, yet it misses plant now that two
    // lands are open.
    const Case cases[] = {
        {{}, {any, any, any, any, any}, lands::wood},
        {{&lands::plant}, {hit}, lands::plant},
        {{&lands::river}, {hit, hit}, lands::river},
        {{&lands::desert}, {any, any, hit}, lands::desert},
        {{&lands::mount}, {any, any, any, hit}, lands::mount},
        {{&lands::savanna}, {any, any, any, any, hit}, lands::savanna},
        {{&lands::savanna}, {any, any, any, any, miss}, lands::wood},
        {{&lands::plant, &lands::river}, {{3, 6}, {1, 3}}, lands::river},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        become({});
        open(test.opened);
        play(EventId::newResource, 1, test.rolls);
        EXPECT_EQ(test.picked.yield, 2.5);
        EXPECT_EQ(Village::rndSeed, stateAfter(seedFor(test.rolls), test.rolls.size()));
    }
}

TEST_F(EventLands, NewTerritorySquaresTheMultiplierWithoutLimit) {
    struct Case {
        double before, after;
        int capacity, room;
    };
    // From 1 upwards the multiplier is squared and raised by a fifth, 1.2 * 1.2 * 1.2 = 1.728;
    // below 1 it just gains the fifth. The room is capacity times multiplier without its fraction,
    // 11 * 1.728 giving 19, and an infinite product stops at the largest int.
    for (const Case& test : {Case{1, 1.2, 11, 13},
                             {1.2, 1.728, 11, 19},
                             {0.75, 0.9, 11, 9},
                             {0.1, 0.12, 10, 1},
                             {1e200, std::numeric_limits<double>::infinity(), 11, 2147483647}}) {
        SCOPED_TRACE(test.before);
        become({});
        lands::wood.capacityMod = test.before;
        play(EventId::newTerritory, 1);
        EXPECT_DOUBLE_EQ(lands::wood.capacityMod, test.after);
        EXPECT_EQ(lands::wood.capacity, test.capacity);
        EXPECT_EQ(lands::wood.effectiveCapacity, test.room);
    }
}

TEST_F(EventLands, LostLandSendsItsWorkersHomeAndTheirYieldGoesWithThem) {
    for (int number = LandNumber::wood; number <= LandNumber::plant; ++number) {
        SCOPED_TRACE(number);
        become({});
        const Land& land = landByNumber(number);
        open({&land});
        land.workers = 10;
        Village::workersAtCenterNum = 90;
        Village::updateAllPanels();
        // Growth in people is weighted by 20, so that a land that feeds people can be compared
        // with one that adds production or culture.
        const auto income = [] {
            return Village::peopleGrowNum * 20 + Village::finalprodGrowNum + Village::finalcultGrowNum;
        };
        const double before = income();

        EventManager::domensionLoosing(number, 0.25);
        // Ten places less a quarter leave 7.5, cut to 7. Three workers go home, which lifts the
        // idle from 90 to 93 and costs 3 * 2 of income.
        EXPECT_EQ(land.effectiveCapacity, 7);
        EXPECT_EQ(Village::finalPowerNum, 93);
        EXPECT_NEAR(income(), before - 6, 1e-9);
    }
}
