/*
 * Checks when events come, which one is drawn and how many random numbers that costs. Most tests
 * set the countdowns and the threat by hand, run one event check from a chosen seed, and then read
 * the event shown, the counters and the random state. The number of draws matters as much as the
 * event, because one draw more or less shifts every later result of the same stream.
 */
#include "events/event_fixture.h"
#include "events/pools.h"
#include "flow/promo_panel.h"
#include "research/buildings.h"
#include "research/technologies.h"

#include <functional>

namespace {

using Events = EventManager;

// Most tests here share this fixture, which turns the rate prompt off, since that prompt would
// otherwise use up a check.
class Scheduler : public EventTest {
protected:
    /// Runs an event check, and returns the id of the event that it shows, or 0.
    static int check(int seed = seedFor({{100, 100}})) {
        // Titles are emptied first, so one that is filled after the check marks the event just
        // raised. The default roll of 100 in 100 keeps raids away, because a raid needs a roll
        // below the threat.
        DialogWindow::dismiss();
        for (GameEvent* event : Events::eventArray)
            event->titleEvent.clear();
        Village::rndSeed = seed;
        Events::eventCheck();
        for (const GameEvent* event : Events::eventArray)
            if (!event->titleEvent.empty())
                return event->id;
        return 0;
    }

    void SetUp() override {
        EventTest::SetUp();
        PromoPanel::rateNever();
    }
};

void setKnowledge(int level) {
    Technologies::tech8->setLevel(level);
    Technologies::tech15->setLevel(level);
    Buildings::build1->setLevel(level);
}

void runEverything() {
    setKnowledge(1);
    Events::iceAge = Events::dryAge = Events::goldenAge = Events::assimilation = Events::saranchaAntiMode = 1;
}

} // namespace

// Every roll from 1 to the size of the pool is tried, so the list shows the weights too: in the
// first case rolls 2 and 3 of 5 both give event 5.
TEST_F(Scheduler, PoolsFollowTheRegionAndTheSituation) {
    struct Case {
        Tribe tribe;
        std::function<void()> situation;
        /// By roll; 0 is no event.
        std::vector<int> events;
    };
    const auto plain = [] {};
    const Case cases[] = {
        {{1, 20}, plain, {4, 5, 5, 7, 26}},
        {{1, 21}, [] { setKnowledge(1), Events::wasNegative = 1; }, {4, 5, 6, 7, 26}},
        {{1, 21}, plain, {1, 4, 5, 1, 5, 7, 26}},
        {{1, 21}, [] { Events::iceAge = 1, Events::iceAgeLengthy = 14; }, {5, 4, 5, 2, 5, 7, 26}},
        {{1, 21}, runEverything, {3, 4, 5, 2, 6, 7, 26}},
        {{2, 20}, [] { Events::wasNegative = 1; }, {4, 5, 17, 21}},
        {{2, 20}, runEverything, {4, 5, 17, 4}},
        {{2, 21}, [] { Events::wasNegative = 1; }, {4, 5, 17, 19, 21, 5, 26}},
        {{2, 21}, [] { runEverything(), Events::wasNegative = 1; }, {4, 5, 17, 19, 4, 24, 26}},
        {{2, 21}, plain, {4, 9, 5, 10, 12, 15, 17, 19, 20, 21, 23, 5, 17, 26}},
        {{2, 22}, runEverything, {4, 9, 5, 11, 12, 16, 17, 19, 20, 4, 24, 24, 25, 26}},
        {{2, 15}, [] { Events::war = 1; }, {14, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        become(test.tribe);
        // Knowledge goes back to 0 before the situation is applied, so that a case has only the
        // levels it asks for.
        setKnowledge(0);
        test.situation();
        const int ways = static_cast<int>(test.events.size());
        std::vector<int> drawn;
        for (int result = 1; result <= ways; ++result) {
            Village::rndSeed = seedFor({{result, ways}});
            drawn.push_back(drawPeriodicEvent().value_or(0));
        }
        EXPECT_EQ(drawn, test.events) << "case " << &test - cases;
    }
}

// The first event needs five checks and each later one seven more: 5, 5 + 7 = 12, 12 + 7 = 19.
TEST_F(Scheduler, PeriodicEventsComeAtTheFifthCheckThenAtEverySeventh) {
    become({});
    std::vector<int> eventful;
    for (int count = 1; count <= 20; ++count)
        if (check() != 0)
            eventful.push_back(count);
    EXPECT_EQ(eventful, (std::vector{5, 12, 19}));
}

TEST_F(Scheduler, EveryDrawIsTakenWhetherItIsUsedOrNot) {
    // One number is drawn even on turn 5, when it is too early for a raid.
    become({.turn = 5});
    check(500);
    EXPECT_EQ(Village::rndSeed, stateAfter(500, 1));

    become({});
    Events::turnToNextEvent = 1;
    // The first two draws may fall anyhow; the third, 4 of 7, picks the event. All three must be
    // spent.
    const int seed = seedFor({{}, {}, {4, 7}});
    EXPECT_EQ(check(seed), EventId::coldWave);
    EXPECT_EQ(Village::rndSeed, stateAfter(seed, 3));

    for (const int region : {Region::africa, Region::east}) {
        become({region});
        Events::turnToNextEvent = 1;
        // With both lengths at 14 the region decides which ending comes, and the check takes two
        // draws instead of three.
        Events::iceAgeLengthy = Events::dryAgeLengthy = 14;
        EXPECT_EQ(check(500), region == Region::east ? EventId::endOfDrought : EventId::warming);
        EXPECT_EQ(Village::rndSeed, stateAfter(500, 2));
    }
}

// A raid needs a turn above 10 and a roll below the threat: 24 is below 24.07, but not below 24.
// With a pause of 2, a threat of 19.9 brings no raid yet still holds the periodic countdown at 5,
// while 20 lets the raid through. The other countdown, dynLength, drops to 9 in every case.
TEST_F(Scheduler, RaidsFollowTheThreatOfTheEndedTurnAndPauseWhileItIsLow) {
    struct Case {
        int turn, pause;
        double threat;
        int roll;
        int event;
        bool putsPeriodicOff;
    };
    const Case cases[] = {
        {11, 0, 24.07, 24, 8, true}, {11, 0, 24.07, 25, 0, false}, {11, 0, 24, 24, 0, false}, {10, 0, 100, 2, 0, false},
        {11, 2, 19.9, 2, 0, true},   {11, 2, 20, 2, 8, true},      {11, 1, 19.9, 2, 8, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        become({.turn = test.turn});
        Events::raidCD = test.pause;
        Village::beforeRisk = test.threat;
        EXPECT_EQ(check(seedFor({{test.roll, 100}})), test.event);
        EXPECT_EQ(Events::turnToNextEvent, test.putsPeriodicOff ? 5 : 4);
        EXPECT_EQ(Events::dynLength, 9);
    }
}

// Each check shows one event, and the rest wait for the next. The periodic countdown stays at 5
// through the six eventful checks and drops to 4 only at the last, empty one.
TEST_F(Scheduler, WhatFallsDueTogetherComesInOrderAndPutsThePeriodicEventOff) {
    become({Region::east, 50, 200'000, 300'000});
    Events::war = Events::assimilation = 1;
    Events::warLength = Events::dynLength = Events::assimtoEnd = 2;
    std::vector<int> events;
    while (events.size() < 7) {
        events.push_back(check());
        closeDialogs();
    }
    EXPECT_EQ(events, (std::vector{14, 13, 18, 22, 27, 27, 0}));
    EXPECT_EQ(Events::turnToNextEvent, 4);

    become({Region::africa, 50, 2e9, 2'100'000'000});
    Events::debuffPopLvlGot = 14;
    EXPECT_EQ(check(), 0);
}

// An unchanged seed and a dynLength still at 10 show that no raid roll was made and no counter
// moved, even with a threat of 100.
TEST_F(Scheduler, YearZeroTakesThePlaceOfTheWholeCheck) {
    for (const Tribe& tribe : {Tribe{Region::africa, 4100}, Tribe{Region::east, 2121}}) {
        become(tribe);
        Village::beforeRisk = 100;
        EXPECT_EQ(check(1), EventId::yearZero);
        EXPECT_EQ(Village::rndSeed, 1);
        EXPECT_EQ(Events::dynLength, 10);
    }
}

// Uses the plain fixture, where the prompt can still appear. The periodic event is due, yet
// neither the seed nor dynLength moves.
TEST_F(EventTest, TheRatePromptCostsTheTurnItsCheck) {
    become({});
    Events::turnToNextEvent = 1;
    Village::rndSeed = 1;
    Events::eventCheck();
    EXPECT_GT(game->dialogButtons(), 0);
    EXPECT_EQ(Village::rndSeed, 1);
    EXPECT_EQ(Events::dynLength, 10);
}
