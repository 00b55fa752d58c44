/*
 * Checks three pure calculations against tables of inputs and results: the short text for a
 * quantity, the calendar year of a turn, and how many workers one tap moves. No game is launched,
 * and the rows sit mostly at the edges where a rule changes.
 */
#include "village/number_display.h"
#include "village/village.h"
#include "village/workers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

// Below a thousand the digits are cut downwards, so 2.56 gives 2.5 but -2.55 gives -2.6; 0.7 +
// 0.1, stored just under 0.8, must still show 0.8. From 1000 one decimal is rounded, and from
// 10000 it is dropped.
TEST(NumberDisplay, EachBandHasItsOwnRounding) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},         {-0.0, "0"},        {-1e-9, "0"},          {5, "5"},
        {2.56, "2.5"},    {0.7 + 0.1, "0.8"}, {999.99, "999.9"},     {-0.05, "-0.1"},
        {-2.55, "-2.6"},  {1000, "1.0K"},     {1999, "2.0K"},        {9999, "10.0K"},
        {-1500, "-1.5K"}, {10000, "10K"},     {999999, "999K"},      {-19999, "-19K"},
        {1e6, "1.0M"},    {1e7, "10M"},       {999999999, "999M"},   {1e9, "1.0B"},
        {1e10, "10B"},    {10.6e9, "11B"},    {5e18, "5000000000B"}, {std::nan(""), "0"},
        {HUGE_VAL, "∞"},  {-HUGE_VAL, "-∞"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(quantityText(number, 1, "es"), text) << number;

    EXPECT_EQ(quantityText(1234, 2, "tr"), "1.23K");
    EXPECT_EQ(quantityText(12.34, 2, "tr"), "12.3");
    EXPECT_EQ(quantityText(1234, 1, "ru"), "1.2T");
    EXPECT_EQ(quantityText(1e9, 1, "ru"), "1.0Б");
}

TEST(Calendar, SpansEndOnTheirYears) {
    using Years = std::vector<std::pair<int, double>>;
    // The year falls 1400 in the seven turns up to turn 8, but by one a turn from 101, reaching 0
    // at 4100 and rising afterwards.
    const Years africa = {{1, 4000}, {8, 2600}, {24, 1000},  {26, 800},   {33, 450}, {45, 210}, {61, 50},
                          {68, 36},  {100, 4},  {101, 3999}, {300, 3800}, {4099, 1}, {4100, 0}, {4101, 1}};
    for (const auto& [turn, year] : africa)
        EXPECT_EQ(Village::getYearByTurnNum(turn), year) << turn;

    const Years east = {{1, 6000},   {2, 5900}, {40, 4000}, {116, 2100}, {121, 2000},
                        {122, 1999}, {2120, 1}, {2121, 0},  {9000, 0}};
    for (const auto& [turn, year] : east)
        EXPECT_EQ(Village::getYearByTurnNum2(turn), year) << turn;
}

// The rows fit the smaller of capacity / 20 and people / 50, cut to a whole number and never below
// 1: 249 people give 4.
TEST(WorkerStep, GrowsWithTheSmallerOfLandAndTribe) {
    const std::vector<std::tuple<int, double, int>> cases = {
        {10, 8, 1}, {100, 249, 4}, {200, 1000, 10}, {200, 300, 6}, {39, 1e12, 1}};
    for (const auto& [capacity, people, step] : cases)
        EXPECT_EQ(workerStep(capacity, people), step) << capacity << " and " << people;
}
