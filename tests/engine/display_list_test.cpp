#include "engine/display_list.h"

#include <gtest/gtest.h>

namespace {

/// Two squares of 10 pixels, `gap` pixels apart in a row, that both change colour.
std::vector<PixelRect> changedSquares(int gap, int pixelsPerArea) {
    DisplayList before;
    DisplayList after;
    for (const double x : {0, 10 + gap}) {
        before.addFill({x, 0, 10, 10}, 0x000000, {});
        after.addFill({x, 0, 10, 10}, 0xFFFFFF, {});
    }
    return after.changesSince(before, {0, 0, 10000, 1000}, pixelsPerArea);
}

TEST(DisplayListTest, JoinsNearbyChangesOnlyWhereOneAreaCostsLessThanTwo) {
    const PixelRect left = {0, 0, 10, 10};
    struct Case {
        int gap;
        int pixelsPerArea;
        std::vector<PixelRect> areas;
    };
    const Case cases[] = {
        {0, 1, {{0, 0, 20, 10}}},
        {5, 0, {left, {15, 0, 10, 10}}},
        // Joined, the two cover 50 pixels more than apart.
        {5, 51, {{0, 0, 25, 10}}},
        {5, 50, {left, {15, 0, 10, 10}}},
        {100, 200 * 200, {{0, 0, 120, 10}}},
        {5000, 200 * 200, {left, {5010, 0, 10, 10}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(changedSquares(each.gap, each.pixelsPerArea), each.areas)
            << each.gap << " apart at " << each.pixelsPerArea;
}

} // namespace
