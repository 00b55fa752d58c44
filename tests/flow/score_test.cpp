/*
 * Fixes the score arithmetic with worked tables. scoresOf turns the facts of a game into its parts
 * and a weighted total, and starsFor turns a total and a region into stars.
 */
#include "flow/score.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int most = std::numeric_limits<int>::max();

TEST(Score, EachPartIsCutBeforeTheSumIsWeighted) {
    const struct {
        const char* name;
        // Region, difficulty, people, technology level, building levels, evolution, yields, turn, won.
        Achievements game;
        // Total, people, technologies, buildings, evolution, resources, turns, factor.
        Scores scores;
    } cases[] = {
        {"a win in Africa", {1, 2, 500.7, 20, 8, 5, 1234.5, 80, true}, {6946, 500, 600, 800, 800, 246, 4000, 1}},
        {"the same game left", {1, 2, 500.7, 20, 8, 5, 1234.5, 80, false}, {2946, 500, 600, 800, 800, 246, 0, 1}},
        {"a win in the last turn", {1, 1, 9.9, 1, 0, 1, 4.9, 100, true}, {19, 9, 30, 0, 0, 0, 0, 0.5}},
        {"the East", {2, 3, 12399, 40, 12, 5, 60999, 119, true}, {4866, 123, 800, 1200, 800, 121, 200, 1.5}},
        {"the East's fixed evolution", {2, 2, 99, 1, 0, 1, 499, 3, false}, {820, 0, 20, 0, 800, 0, 0, 1}},
        {"deep in the endless mode",
         {1, 3, 2e9, 90, 0, 5, 1e12, 900, false},
         {most, 2000000000, 2700, 0, 800, most, 0, 1.5}},
        {"the sum holds too", {1, 1, 2e9, 1, 0, 1, 1e12, 900, false}, {most / 2, 2000000000, 30, 0, 0, most, 0, 0.5}},
    };
    // In the first row 500.7 people count 500, a fifth of 1234.5 counts 246, and 500 + 600 + 800 +
    // 800 + 246 + 4000 makes 6946. In the third, 39 * 0.5 is cut to 19. The last row's sum stops
    // at most before it is halved.
    for (const auto& [name, game, scores] : cases)
        EXPECT_EQ(scoresOf(game), scores) << name;
}

TEST(Score, TheFifthStarIsDearerInTheEast) {
    const struct {
        int total, inAfrica, inEast;
    } cases[] = {{0, 0, 0},    {999, 0, 0},  {1000, 1, 1}, {2000, 2, 2}, {3999, 3, 3},
                 {4999, 4, 4}, {5000, 5, 4}, {6099, 5, 4}, {6100, 5, 5}, {most, 5, 5}};
    // The regions part only from 5000 to 6099, where Africa gives five stars and the East four.
    for (const auto& [total, inAfrica, inEast] : cases) {
        EXPECT_EQ(starsFor(total, 1), inAfrica) << total;
        EXPECT_EQ(starsFor(total, 2), inEast) << total;
    }
}

} // namespace
