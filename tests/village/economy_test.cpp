/*
 * Sets workers, yields and multipliers directly on the village's shared state, refreshes the
 * panels, and compares the readouts and stored numbers. Most cases start from eight people in
 * Africa, who eat one food each and bring 0.2 production and culture each. Sums are chosen so that
 * a wrong order of rounding, capping or refreshing changes the visible result.
 */
#include "village/village_test.h"

#include <climits>

using EconomyTest = VillageTest;

TEST_F(EconomyTest, RegionAndDifficultySetTheStart) {
    struct Case {
        int region, difficulty;
        std::string people, wood, culture, foodOfOneWorker;
    };
    // The third row returns to the middle difficulty after the hardest one, so a food factor left
    // over from the earlier game would show: one worker must bring 2 again.
    const std::vector<Case> cases = {
        {Region::africa, Difficulty::settler, "8/12\n(-0.4)", "0/10", "0\n+1.6", "2.4"},
        {Region::east, Difficulty::deity, "12/25\n(-0.6)", "0/15", "0\n+4.8", "1.6"},
        {Region::africa, Difficulty::chieftain, "8/12\n(-0.4)", "0/10", "0\n+1.6", "2"},
    };
    for (const Case& start : cases) {
        startAnother(start.region, start.difficulty);
        EXPECT_EQ(Village::infoDescPeople->text(), start.people);
        EXPECT_EQ(Village::workersAtWoodText->text(), start.wood);
        EXPECT_EQ(Village::infoDescCulture->text(), start.culture);
        tapPlus(lands::wood);
        EXPECT_EQ(Village::foodAtWoodText->text(), start.foodOfOneWorker);
    }
}

TEST_F(EconomyTest, EachLandsButtonsMoveItsOwnWorkersAndRefreshItsReadout) {
    const std::vector<std::tuple<const Land*, SuperText*, std::string>> cases = {
        {&lands::wood, Village::infoDescFood, "+2"},
        {&lands::savanna, Village::infoDescFood, "+2"},
        {&lands::river, Village::infoDescFood, "+2"},
        {&lands::plant, Village::infoDescFood, "+2"},
        {&lands::mount, Village::infoDescProduction, "0\n+11.6"},
        {&lands::desert, Village::infoDescCulture, "0\n+11.6"},
    };
    // One worker at yield 10 feeds the eight people with 2 to spare, or adds 10 to the 1.6 that
    // the tribe earns by itself. With room for one, the second tap in each direction moves nobody.
    for (const auto& [land, readout, text] : cases) {
        open(*land, 1, 10);
        const std::string before = readout->text();
        game->device().effects.clear();

        tapPlus(*land);
        tapPlus(*land);
        EXPECT_EQ(land->workersText->text(), "1/1");
        EXPECT_EQ(Village::workersAtCenterText->text(), "7");
        EXPECT_EQ(readout->text(), text);

        tapMinus(*land);
        tapMinus(*land);
        EXPECT_EQ(Village::workersAtCenterText->text(), "8");
        EXPECT_EQ(readout->text(), before);
        EXPECT_EQ(game->device().effects.size(), 2U) << "a tap that moves nobody is silent";
    }
}

// With 1000 people a tap on wood moves 10 and on river 20. Of five idle, wood takes the two it has
// room for, and river gets the remaining three. In the tutorial a tap on wood moves just one,
// while river keeps its step.
TEST_F(EconomyTest, ALargeStepIsCutToThePeopleAndTheRoomThereAre) {
    open(lands::wood, 200, 2);
    open(lands::river, 2000, 2);
    lands::wood.workers = 198;
    lands::river.workers = 797;
    populate(1000, 1000);

    tapPlus(lands::wood);
    EXPECT_EQ(lands::wood.workers, 200);
    tapPlus(lands::river);
    EXPECT_EQ(lands::river.workers, 800);
    tapMinus(lands::wood);
    EXPECT_EQ(lands::wood.workers, 190);

    Village::tutorialMode = true;
    tapMinus(lands::wood);
    closeDialogs();
    tapMinus(lands::river);
    EXPECT_EQ(lands::wood.workers, 189);
    EXPECT_EQ(lands::river.workers, 780);
}

// Five workers at yield 2 and factor 1.5 make 15 food; eight whole people eat 2 each, leaving -1.
// Income uses all 8.95 people: 8.95 * 0.2 is 1.79, shown as 1.7, and ten times that for
// production.
TEST_F(EconomyTest, WholePeopleEatAndFractionsEarn) {
    lands::wood.workers = 5;
    Village::foodModNum = 1.5;
    Village::foodEatingBonus = 2;
    Village::prodModNum = 10;
    Village::prodSumNum = Village::cultSumNum = 1234;
    populate(8.95, 12);

    EXPECT_EQ(Village::foodAtWoodText->text(), "15");
    EXPECT_EQ(Village::infoDescFood->text(), "-1");
    EXPECT_EQ(Village::infoDescProduction->text(), "1.23K\n+17.9");
    EXPECT_EQ(Village::infoDescCulture->text(), "1.2K\n+1.7");
}

// Capacity 10 * 0.49 is cut to 4, so three of seven workers join the one idle person. The yield is
// still 7 * 2 = 14 after that refresh and becomes 4 * 2 = 8 on the next; callers that need the
// settled yield must refresh twice.
TEST_F(EconomyTest, AShrunkLandSendsWorkersHomeButKeepsTheirYieldForOneRefresh) {
    lands::wood.workers = 7;
    populate(8, 12);
    lands::wood.capacityMod = 0.49;

    Village::woodUpdate();
    EXPECT_EQ(Village::workersAtWoodText->text(), "4/4");
    EXPECT_EQ(Village::powerAtCenterText->text(), "4");
    EXPECT_EQ(lands::wood.finalYield, 14);
    Village::woodUpdate();
    EXPECT_EQ(lands::wood.finalYield, 8);
}

TEST_F(EconomyTest, DeathsTakeTheIdleFirstAndThenTheLandsInOrder) {
    for (const Land* land : lands::all) {
        open(*land, 5, 1);
        land->workers = 1;
    }
    populate(8, 12);
    Village::prodSumNum = 50;

    for (std::size_t emptied = 1; emptied < lands::all.size(); ++emptied) {
        // The first call kills three, whatever the sign: two idle and the first land's worker.
        // Each later call takes one more, leaving a single person on the last land.
        Village::killPeoples(emptied == 1 ? -3 : 1, Village::lossByEvent);
        EXPECT_EQ(Village::workersAtCenterNum, 0);
        EXPECT_EQ(lands::all[emptied - 1]->workers, 0);
        EXPECT_EQ(lands::all[emptied]->workers, 1);
    }
    EXPECT_EQ(Village::peopleNum, 1);

    // INT_MIN has no positive counterpart in int, so its size cannot be taken by a plain negation.
    // With nobody left, the stock of 50 is gone as well.
    Village::killPeoples(INT_MIN, Village::lossByEvent);
    EXPECT_EQ(Village::peopleNum, 0);
    EXPECT_EQ(lands::desert.workers, 0);
    EXPECT_EQ(Village::infoDescProduction->text(), "0\n+0");
}

// Capacity is INT_MAX * 3 and output 2e9 * 100 * 2, both far beyond int; each must stop at
// INT_MAX. A loss larger than the tribe must likewise stop at zero and empty the land.
TEST_F(EconomyTest, HugeNumbersHoldAtTheLimitInsteadOfWrapping) {
    lands::mount.workers = 2'000'000'000;
    lands::mount.capacityMod = 3;
    Village::prodModNum = 2;
    open(lands::mount, INT_MAX, 100);
    populate(2'100'000'000, INT_MAX);
    EXPECT_EQ(lands::mount.effectiveCapacity, INT_MAX);
    EXPECT_EQ(lands::mount.workers, 2'000'000'000);
    EXPECT_EQ(Village::finalprodGrowNum, INT_MAX);

    Village::peopleGrowNum = -1e12;
    Village::peopleCheck();
    EXPECT_EQ(Village::peopleNum, 0);
    EXPECT_EQ(lands::mount.workers, 0);
}

TEST_F(EconomyTest, StrengthFollowsItsMultiplierAndAHighThreatTurnsRed) {
    Village::turnNum = 50;
    // The bonus and the eight idle people make 1000, so the readout shows the multiplier itself.
    // The change to Food must leave it alone.
    Village::powerBonus = 992;
    Village::changeModRes("Power", "+", 0.5);
    Village::changeModRes("Power", "-", 0.2);
    Village::changeModRes("Food", "+", 1);
    Village::centerUpdate();
    EXPECT_EQ(Village::powerAtCenterText->text(), "1.2K");
    EXPECT_EQ(Village::infoDescPower->text().find("#FF4040"), std::string::npos);

    // NaN fails every ordinary comparison, so a plain range check could let it through; strength
    // must come out as 0 and the threat turn red.
    Village::powerModNum = std::nan("");
    Village::centerUpdate();
    EXPECT_EQ(Village::finalPowerNum, 0);
    EXPECT_NE(Village::infoDescPower->text().find("#FF4040"), std::string::npos);
}
