/*
 * Checks the price in culture of each technology level and the conversion of saved culture into
 * technology points. The thresholds are plain functions of the level, while the conversion works
 * on static fields of Village, so each case sets all four of them before the call and reads them
 * back after it.
 */
#include "research/culture_thresholds.h"
#include "research/technologies.h"
#include "village/village.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CultureThresholds, FollowTheTableAndThenTheFifthPower) {
    struct Case {
        int (*threshold)(int);
        int level;
        int expected;
    };
    // Levels 30 to 32 and 50 to 51 lie where the table gives way to the formula. Results too large
    // for an int are held at INT_MAX, and even INT_MAX is accepted as a level.
    for (const Case& test : std::vector<Case>{{africaThreshold, 1, 5},
                                              {africaThreshold, 30, 8000},
                                              {africaThreshold, 31, 10000},
                                              {africaThreshold, 32, 12688},
                                              {africaThreshold, 62, 2056000},
                                              {africaThreshold, 183, INT_MAX},
                                              {eastThreshold, 1, 10},
                                              {eastThreshold, 50, 800000},
                                              {eastThreshold, 51, 1000000},
                                              {eastThreshold, 102, 333600000},
                                              {eastThreshold, INT_MAX, INT_MAX}})
        EXPECT_EQ(test.threshold(test.level), test.expected) << "level " << test.level;
}

// Equal neighbours are allowed, since Africa's thresholds stay at INT_MAX from level 183 on.
TEST(CultureThresholds, NeverFall) {
    for (const auto threshold : {africaThreshold, eastThreshold})
        for (int level = 1; level < 300; ++level)
            ASSERT_LE(threshold(level), threshold(level + 1)) << "level " << level;
}

TEST(CultureConversion, GivesAPointForEachFullThreshold) {
    struct State {
        double culture;
        int level;
        int threshold;
        int points;

        bool operator==(const State&) const = default;
    };
    struct Case {
        const char* name;
        State before;
        State after;
    };
    // For "several at once", 23.5 pays 5, 7 and 10, which leaves 1.5 at level 4 with 3 points. In
    // the event case 25 pays the old 5 and then 19 for level 5. At the limits INT_MAX is paid
    // twice, while level and points stay where they are.
    const Case cases[] = {
        {"just short", {4.9, 1, 5, 0}, {4.9, 1, 5, 0}},
        {"exactly enough", {5, 1, 5, 0}, {0, 2, 7, 1}},
        {"several at once", {23.5, 1, 5, 0}, {1.5, 4, 15, 3}},
        {"a level raised by an event meets the old threshold once", {25, 4, 5, 3}, {1, 6, 22, 5}},
        {"a debt of points is paid first", {5, 1, 5, -1}, {0, 2, 7, 0}},
        {"at the limits", {5e9, INT_MAX, INT_MAX, INT_MAX}, {5e9 - 2.0 * INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
    };
    // The conversion takes its next threshold from the region's own function.
    Village::terrType = Region::africa;
    for (const Case& test : cases) {
        Village::cultSumNum = test.before.culture;
        Village::techLevelNum = test.before.level;
        Village::pointsNeedtoTechLevel = test.before.threshold;
        Village::techPointsNum = test.before.points;
        Technologies::checkTeches();
        const State after{Village::cultSumNum, Village::techLevelNum, Village::pointsNeedtoTechLevel,
                          Village::techPointsNum};
        EXPECT_TRUE(after == test.after) << test.name;
    }
}
