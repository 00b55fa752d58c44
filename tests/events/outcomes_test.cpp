/*
 * Tables of what events do to a tribe, a row for each way through. A row names the event, the
 * draws of its start, the expected colours, the choice, the draws of the result, the kind of
 * result, the fields that change and the numbers told. expectOutcomes resets the tribe before a
 * row, so rows do not build on each other. A function passed after the table adjusts the state
 * between that reset and the event.
 */
#include "events/event_case.h"

// Unless a test says otherwise: turn 50, 100 people of 200, 20 production a turn, a neighbouring people of 150.

namespace {

using enum GameEvent::ResultKind;

constexpr Tribe africans = {Region::africa}, easterners = {Region::east};
// A roll {k, n} stands for the k-th of n equal parts of the range, so one is the lowest third and
// second the upper half. any leaves the value open, but the draw still counts towards the number
// expected.
constexpr Roll any, one = {1, 3}, two = {2, 3}, three = {3, 3}, first = {1, 2}, second = {2, 2};
// The raiders' strength and wit.
constexpr Roll low = {1, 4}, medium = {3, 6}, high = {3, 3};

/// An outcome draw of at least so many hundredths, and less than one more.
std::vector<Roll> luck(int hundredths) { return {{hundredths + 1, 100}}; }

/// The draws of a raid for the wood.
std::vector<Roll> landRaid(Roll strength, Roll wit) { return {second, any, any, any, any, any, strength, wit}; }

} // namespace

// A row a case reads better than what the formatter makes of these tables.
// clang-format off

TEST_F(EventOutcomes, Nature) {
    // Rows on both sides of a limit pin it down: in event 3 the first choice fails at 59 and
    // succeeds at 60, the third fails at 49 and succeeds at 50. The second succeeds at 1 in one
    // row and fails at 29 in another, so its odds depend on the start's draws.
    expectOutcomes(africans, {
        {1, {}, "R", 1, {}, badChange, {{"setback", 1}, {"food", 0.9}, {"ice", 1}, {"iceAge", 1}}, {-10}},
        {3, {three, one}, "Rrg", 1, luck(60), success, {{"setback", 1}}, {}},
        {3, {three, one}, "Rrg", 1, luck(59), failure, {{"setback", 1}, {"people", 70}}, {30}},
        {3, {three, one}, "Rrg", 2, luck(1), success, {{"setback", 1}}, {}},
        {3, {two, two}, "Ryy", 2, luck(29), failure, {{"setback", 1}, {"people", 80}}, {20}},
        {3, {one, three}, "Rgr", 3, luck(50), success, {{"setback", 1}}, {}},
        {3, {one, one}, "Rgg", 3, luck(49), failure, {{"setback", 1}, {"people", 99}}, {1}},
    });
    // In event 9 the third choice still fails at 50 and succeeds from 51, one hundredth later than
    // in event 3. A failure costs ten people for each step of the first draw: 10, 20 or 30. Event
    // 5 makes five draws and, with no other land open, improves the wood.
    expectOutcomes(easterners, {
        {5, {any, any, any, any, any}, "G", 1, {}, goodChange, {{"woodYield", 2.3}}, {0.3}},
        {9, {three, three, three}, "Rrgr", 1, luck(1), success, {{"setback", 1}}, {}},
        {9, {two, one, one}, "Ryrg", 1, luck(59), failure, {{"setback", 1}, {"people", 80}}, {20}},
        {9, {three, one, two}, "Rrry", 2, luck(30), success, {{"setback", 1}, {"people", 90}}, {10}},
        {9, {three, three, two}, "Rrgy", 2, luck(29), failure, {{"setback", 1}, {"people", 70}}, {30}},
        {9, {one, two, one}, "Rgyg", 3, luck(50), failure, {{"setback", 1}, {"people", 90}}, {10}},
        {9, {one, two, one}, "Rgyg", 3, luck(51), success, {{"setback", 1}}, {}},
        {10, {}, "R", 1, {}, badChange, {{"setback", 1}, {"food", 0.9}, {"dry", 1}, {"dryAge", 1}}, {-10}},
        {23, {}, "R", 1, {}, badChange, {{"setback", 1}, {"people", 80}, {"appetite", 1.05}, {"granary", 1}}, {20, 5}},
        {23, {}, "R", 2, {}, badChange, {{"setback", 1}, {"people", 80}}, {20}},
    });
}

TEST_F(EventOutcomes, EndsOfLastingConditions) {
    expectOutcomes(easterners, {
        {2, {}, "G", 1, {}, goodChange, {{"setback", 0}, {"food", 1.1}, {"ice", 0}, {"iceAge", 0}}, {10}},
        {11, {}, "G", 1, {}, goodChange, {{"setback", 0}, {"food", 1.1}, {"dry", 0}, {"dryAge", 0}}, {10}},
        {13, {}, "G", 1, {}, goodChange, {{"setback", 0}, {"war", 0}, {"warLength", 0}, {"riskMod", 1}}, {}},
        {16, {}, "R", 1, {}, badChange, {{"golden", 0}, {"culture", 0.7}}, {-30}},
        {22, {}, "G", 1, {}, information, {{"setback", 0}, {"assimilation", 0}, {"culture", 1.2}}, {}},
    }, [] {
        // The conditions all run at once, so the end of one is also shown to leave the others
        // alone: event 2 clears the ice but not the drought or the war. The lengths start at 9 so
        // that a reset to 0 can be seen.
        EventManager::wasNegative = EventManager::iceAge = EventManager::dryAge = EventManager::goldenAge = 1;
        EventManager::war = EventManager::assimilation = 1;
        EventManager::iceAgeLengthy = EventManager::dryAgeLengthy = EventManager::warLength = 9;
        EventManager::riskMod = 2;
        // Event 22 gives this culture back, 1 + 0.2 = 1.2. cultDebuff itself stays at 0.2, as the
        // row does not list it.
        EventManager::cultDebuff = 0.2;
        EventManager::goldenAgeBonus = 0;
    });
}

TEST_F(EventOutcomes, HuntAndNomads) {
    // Twenty of food make one person, so a hunt that brings 300 adds 15 people and one that brings
    // 100 adds 5. In event 7 the third draw decides between a stock of 500 and one of 2000.
    expectOutcomes(africans, {
        {6, {three, two, three, one}, "Ggyrg", 1, luck(30), success, {{"people", 115}, {"exp", 0.1}}, {300, 15}},
        {6, {three, two, three, one}, "Ggyrg", 2, luck(59), failure, {{"people", 85}, {"exp", 0.1}}, {15}},
        {6, {one, three, one, three}, "Grrgr", 2, luck(1), success, {{"people", 105}, {"exp", 0.1}}, {100, 5}},
        {6, {one, three, one, three}, "Grrgr", 3, {}, success, {}, {}},
        {7, {three, first, first}, "Ggyr", 1, {}, success, {{"people", 130}}, {30}},
        {7, {one, second, first}, "Grgr", 2, {}, success, {{"points", 2}, {"level", 3}}, {2}},
        {7, {two, first, first}, "Gyyr", 3, {}, success, {{"stock", 500}}, {500}},
        {7, {two, first, second}, "Gyyg", 3, {}, success, {{"stock", 2000}}, {2000}},
    });
}

TEST_F(EventOutcomes, Raids) {
    const auto raided = [](std::map<std::string, double> changes) {
        // insert keeps a key that is already there, so a row could still give its own value for
        // either field.
        changes.insert({{"setback", 1}, {"raidPause", 3}});
        return changes;
    };
    // A raid's first draw decides its aim: people in the lower half, land in the upper, which
    // takes five more draws to choose the land. Two numbers told are two losses: 20 and 20 leave
    // 60 of 100 people, while 10 and 25 leave 90 people and a wood share of 0.75.
    expectOutcomes(africans, {
        {8, {first, low, high}, "Rrgr", 1, luck(1), success, raided({{"people", 94}, {"exp", 0.1}}), {6}},
        {8, {first, high, low}, "Rrrg", 1, luck(59), failure, raided({{"people", 60}, {"exp", 0.2}}), {20, 20}},
        {8, {first, high, medium}, "Rrry", 2, luck(30), success, raided({}), {}},
        {8, landRaid(low, high), "Rrgr", 2, luck(59), failure, raided({{"people", 90}, {"woodShare", 0.75}}), {10, 25}},
        {8, {first, high, high}, "Rrrr", 3, luck(50), success, raided({}), {}},
        {8, {first, medium, low}, "Rryg", 3, luck(49), failure, raided({{"people", 65}}), {15, 20}},
        {8, {first, low, low}, "Rrgg", 4, {}, badChange, raided({{"people", 80}}), {20}},
        {8, landRaid(low, high), "Rrgr", 4, {}, badChange, raided({{"woodShare", 0.75}}), {25}},
        {26, {three, one, two}, "Ggry", 1, {}, success,
         {{"stock", 120}, {"points", 2}, {"level", 3}, {"exp", 0.1}}, {120, 2}},
        {26, {one, one, two}, "Grry", 1, {}, success, {{"stock", 40}, {"exp", 0.1}}, {40, 0}},
        {26, {one, two, three}, "Gryg", 2, {}, success, {{"limit", 230}, {"exp", 0.1}}, {30}},
        {26, {one, two, three}, "Gryg", 3, {}, success, {{"riskDebuff", 0.9}, {"exp", 0.1}}, {10}},
    });
    // What is told is the hundredths taken off the debuff, not the share of it: 0.2 to 0.19 reads
    // as 1, as 1 to 0.9 reads as 10 above.
    expectOutcomes(easterners, {
        {8, landRaid(high, low), "Rrrg", 3, luck(1), failure, raided({{"people", 80}, {"woodShare", 0.8}}), {20, 20}},
        {26, {two, three, one}, "Gygr", 3, {}, success, {{"riskDebuff", 0.19}, {"exp", 0.1}}, {1}},
    }, [] { Village::riskDebuff = 0.2; });
}

TEST_F(EventOutcomes, WarAndTrade) {
    // The first draw of event 12 sets the length of the war, ten turns a step, and the second the
    // added risk: 100 told means a doubled riskMod, 25 means 1.25. In event 14 the stock of 120 is
    // six turns of production at 20.
    expectOutcomes(easterners, {
        {12, {two, three}, "Ryr", 1, {}, badChange,
         {{"setback", 1}, {"war", 1}, {"warLength", 20}, {"riskMod", 2}}, {20, 100}},
        {12, {three, one}, "Rrg", 1, {}, badChange,
         {{"setback", 1}, {"war", 1}, {"warLength", 30}, {"riskMod", 1.25}}, {30, 25}},
        {12, {one, two}, "Rgy", 2, {}, success, {{"setback", 1}, {"appetite", 1.1}}, {10}},
        {14, {two, first, first}, "Gyyr", 1, {}, success, {{"people", 115}, {"exp", 0.1}}, {15}},
        {14, {one, second, first}, "Grgr", 2, {}, success, {{"points", 3}, {"level", 4}, {"exp", 0.1}}, {3}},
        {14, {three, first, second}, "Ggyg", 3, {}, success, {{"stock", 120}, {"exp", 0.1}}, {120}},
        {24, {}, "G", 1, {}, success, {{"production", 1.2}}, {20}},
        {24, {}, "G", 2, {}, success, {{"culture", 1.2}}, {20}},
        {24, {}, "G", 3, {}, success, {{"riverYield", 1}}, {1}},
        {24, {}, "G", 4, {}, success, {{"woodYield", 2.2}}, {0.2}},
    });
    // Six turns at 2e9 are far beyond an int, so both the stock and the number told stop at its
    // largest value.
    expectOutcomes(easterners, {
        {14, {three, first, second}, "Ggyg", 3, {}, success, {{"stock", 2147483647}, {"exp", 0.1}}, {2147483647}},
    }, [] { Village::finalprodGrowNum = 2e9; });
}

TEST_F(EventOutcomes, Society) {
    // The rung starts at 2, so event 27 climbs to 3. The appetite still starts at 1 and gains its
    // 0.6 in a single step. The second choice of event 17 changes nothing, which the empty list
    // checks for every watched field.
    expectOutcomes(easterners, {
        {15, {}, "G", 1, {}, goodChange, {{"golden", 1}, {"culture", 1.3}}, {30}},
        {17, {}, "G", 1, {}, goodChange, {{"appetite", 1.1}, {"culture", 1.3}}, {10, 30}},
        {17, {}, "G", 2, {}, information, {}, {}},
        {25, {two}, "Ry", 1, {}, badChange, {{"setback", 1}, {"people", 90}}, {10}},
        {25, {one}, "Rg", 2, {}, badChange, {{"setback", 1}, {"appetite", 1.1}}, {10}},
        {25, {three}, "Rr", 3, {}, badChange, {{"setback", 1}, {"culture", 0.8}}, {-20}},
        {27, {}, "R", 1, {}, badChange, {{"setback", 1}, {"rung", 3}, {"appetite", 1.6}}, {60}},
        {28, {}, "G", 1, {}, goodChange, {{"culture", 1.3}}, {30}},
    }, [] { EventManager::debuffPopLvlGot = 2; });
}

TEST_F(EventOutcomes, ElderAndOmen) {
    const auto cursed = [](double people, double left) {
        return std::map<std::string, double>{{"setback", 1}, {"people", people}, {"food", left}, {"production", left},
                                             {"culture", left}, {"strength", left}};
    };
    // The start of event 19 settles what is at stake, culture, production or points, and the
    // result's draw settles which way it goes: the lowest third loses, the rest win. Unlike the
    // points of events 7, 14 and 26, these leave the level where it was. In event 20 the second
    // choice fails in the second fifth and succeeds in the third, and the ten people are lost
    // either way.
    expectOutcomes(easterners, {
        {19, {three, one}, "Ggg", 1, {two}, success, {{"culture", 1.3}}, {30}},
        {19, {one, two}, "Grg", 1, {three}, success, {{"production", 1.1}}, {10}},
        {19, {two, three}, "Gyg", 1, {two}, success, {{"points", 2}}, {2}},
        {19, {three, one}, "Ggg", 1, {one}, failure, {{"culture", 0.8}}, {-20}},
        {19, {one, two}, "Grg", 1, {one}, failure, {{"production", 0.8}}, {-20}},
        {19, {two, three}, "Gyg", 1, {one}, failure, {{"points", -2}}, {-2}},
        {19, {two, three}, "Gyg", 2, {}, information, {}, {}},
        {20, {three}, "Rr", 1, {}, badChange, cursed(100, 0.8), {-20}},
        {20, {two}, "Ry", 2, {{2, 5}}, failure, cursed(90, 0.9), {10, -10}},
        {20, {two}, "Ry", 2, {{3, 5}}, success, {{"setback", 1}, {"people", 90}}, {10}},
        {20, {one}, "Rg", 3, {}, success, {{"setback", 1}, {"people", 95}}, {5}},
    });
}

TEST_F(EventOutcomes, Dynasties) {
    const auto reign = [](int trait, const char* field, double value, double told, int number = 2) {
        // Traits 1 to 4 are good and 5 to 9 bad, but the first dynasty gets a good one whatever
        // the draw.
        const bool good = trait <= 4 || number == 1;
        // The seventh of ten possible lengths makes a reign of 27 turns, so the count begins at
        // 21.
        return EventCase{18, {{7, 10}, {trait, 9}}, good ? "Gg" : "Rr", 1, {}, good ? goodChange : badChange,
                         {{"reign", 27}, {"dynasties", number}, {field, value}}, {told}};
    };
    // Trait 7 would cost a later dynasty a fifth of its culture, as in the next table; the first
    // one gains a tenth more food instead.
    expectOutcomes(easterners, {reign(7, "food", 1.1, 10, 1)});
    expectOutcomes(easterners, {
        reign(1, "production", 1.2, 20), reign(2, "strength", 1.2, 20), reign(3, "culture", 1.2, 20),
        reign(4, "food", 1.1, 10), reign(5, "production", 0.8, -20), reign(6, "strength", 0.8, -20),
        reign(7, "culture", 0.8, -20), reign(8, "food", 0.9, -10), reign(9, "appetite", 1.1, 10),
    }, [] { EventManager::dynastyNum = 1; });

    // Numerals are Roman up to 20 and plain digits at 21. The blanks around them keep " X " from
    // being found inside XIX or XX.
    for (const auto& [number, numeral] : {std::pair{4, " IV "}, {10, " X "}, {19, " XIX "}, {20, " XX "}, {21, " 21 "}}) {
        become(easterners);
        EventManager::dynastyNum = number - 1;
        raiseEvent(EventId::newDynasty);
        EXPECT_TRUE(game->shows(numeral)) << numeral;
    }
}

TEST_F(EventOutcomes, InRussianTheDynastyIsNamedByItsNumberWhateverItsForm) {
    // SetUp has already launched the game without naming a language, so it is launched and started
    // once more in Russian.
    launch("ru");
    startGame();
    for (const auto& [number, named] : {std::pair{1, "династия №\u00A0I.\n"}, {20, "династия №\u00A0XX.\n"},
                                        {21, "династия №\u00A021.\n"}}) {
        become(easterners);
        EventManager::dynastyNum = number - 1;
        raiseEvent(EventId::newDynasty);
        EXPECT_TRUE(game->shows(std::string("на трон взошла ") + named)) << named;
    }
}

TEST_F(EventOutcomes, Refugees) {
    const auto settled = [](double people, double debuff, double length) {
        return std::map<std::string, double>{{"people", people}, {"cultDebuff", debuff}, {"culture", 1 - debuff},
                                             {"assimilation", 1}, {"assimilationLength", length}};
    };
    // The first draw sets how many come, 10 or 100 for a tribe of 100, and the second how long
    // they take to settle, 20 or 10 turns. The length is stored even when they are refused, as the
    // row for the second choice shows.
    expectOutcomes({Region::east, 39}, {
        {21, {one, three}, "Grr", 1, {}, goodChange, settled(110, 0.3, 20), {30, 20, 10}},
        {21, {three, two}, "Ggy", 1, {}, goodChange, settled(200, 0.3, 10), {30, 10, 100}},
        {21, {three, two}, "Ggy", 2, {}, information, {{"assimilationLength", 10}}, {}},
    });
    const auto expectHalfAsMany = [&](const Tribe& tribe, double people, double debuff, std::vector<double> told) {
        expectOutcomes(tribe, {{21, {two, one}, "Gyg", 1, {}, goodChange, settled(people, debuff, 5), told}});
    };
    // The middle draw brings half as many people as the tribe has, 20 for 40. At turn 40 that
    // grows by half to 30 and at turn 80 it triples to 60, except at deity difficulty, where it
    // stays 20.
    expectHalfAsMany({Region::east, 40, 40}, 70, 0.3, {30, 5, 30});
    expectHalfAsMany({Region::east, 80, 40}, 100, 0.3, {30, 5, 60});
    expectHalfAsMany({Region::east, 80, 40, 200, Difficulty::deity}, 60, 0.3, {30, 5, 20});
    // Five join 10.6 people, but the limit is 12, so the culture lost shrinks to 12 / 15.6 of 0.3.
    // The text then tells a fourth number, the growth in whole people: from 10 to 12 is 2.
    expectHalfAsMany({Region::east, 5, 10.6, 12}, 12, 0.3 * 12 / 15.6, {23, 5, 5, 2});
    // With no room left nobody settles and no culture is lost, yet the assimilation still begins
    // and runs its 5 turns.
    expectHalfAsMany({Region::east, 5, 12, 12}, 12, 0, {0, 5, 6, 0});
    // The largest cap is still a cap.
    expectHalfAsMany({Region::east, 5, 2147483640, 2147483647}, 2147483647, 0.2, {20, 5, 1073741820, 7});
}

TEST_F(EventOutcomes, SmallTribesMeetTheFloorsAndTheLimit) {
    // Shares are taken of the 4 whole people, and a gain or loss below one counts as one: 4 of
    // food would feed 0.2 of a person, but 4.5 becomes 5.5. Gains stop at the limit of 6 and are
    // told as 2, counted from the whole 4. In event 25 the loss of 4 leaves half a person, which
    // becomes 0. Empty colours go with open draws, whose tints cannot be foretold.
    expectOutcomes({.turn = 2, .people = 4.5, .limit = 6}, {
        {6, {one, one, any, any}, "", 1, {any}, success, {{"people", 5.5}, {"exp", 0.1}}, {4, 1}},
        {6, {three, one, any, any}, "", 1, {any}, success, {{"people", 6}, {"exp", 0.1}}, {60, 2}},
        {6, {three, three, any, any}, "", 1, luck(1), failure, {{"people", 3.5}, {"exp", 0.1}}, {1}},
        {7, {one, any, any}, "", 1, {}, success, {{"people", 6}}, {2, 2}},
        {14, {three, any, any}, "", 1, {}, success, {{"people", 6}, {"exp", 0.1}}, {3, 2}},
        {20, {one}, "", 2, {{5, 5}}, success, {{"setback", 1}, {"people", 3.5}}, {1}},
        {20, {one}, "", 3, {}, success, {{"setback", 1}, {"people", 2.5}}, {2}},
        {23, {}, "", 2, {}, badChange, {{"setback", 1}, {"people", 3.5}}, {1}},
        {25, {three}, "", 1, {}, badChange, {{"setback", 1}, {"people", 0}}, {4}},
        {26, {any, one, any}, "", 2, {}, success, {{"limit", 7}, {"exp", 0.1}}, {1}},
    });
}

// clang-format on
