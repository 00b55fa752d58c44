/*
 * Looks up the culture needed for a technology level in a region's table, and computes it for
 * levels beyond the table's end.
 */
#include "research/culture_thresholds.h"

#include "village/whole.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// clang-format off
const std::vector<int> africa = {
       5,    7,   10,   15,   19,   22,   60,   70,   80,   90,
     100,  120,  150,  200,  250,  512,  526,  543,  650,  750,
    1200, 1700, 1900, 2060, 2500, 3800, 5000, 6000, 7000, 8000,
};

const std::vector<int> east = {
        10,     20,     30,     40,     50,     60,     80,    100,    120,    150,
       160,    182,    221,    265,    318,    405,    747,    896,   1075,   1289,
      1546,   1918,   2336,   2801,   3360,   4030,   5453,   6627,   7949,  10907,
     14295,  17146,  20567,  25798,  31562,  43056,  56829,  69444,  83295, 117086,
    174764, 209623, 251435, 307504, 372078, 446293, 535312, 643761, 720930, 800000,
};
// clang-format on

/// Past its table a threshold grows by `step` a level, times the fifth power of how far the level has come.
int threshold(const std::vector<int>& table, double step, int level) {
    const int lastListed = static_cast<int>(table.size());
    // Levels below 1 read the first entry, so level 0 gives 5 in Africa.
    if (level <= lastListed)
        return table[static_cast<std::size_t>(std::max(level, 1) - 1)];
    // The first unlisted level has a steepness of 1, so the curve starts one plain step above the
    // table: level 31 in Africa gives 2000 + 8000 = 10000, and level 32 gives 2 * 2000 * 1.172 +
    // 8000, about 12688.
    const double steepness = std::pow(level / (lastListed + 1.0), 5);
    return whole((level - lastListed) * step * steepness + table.back());
}

} // namespace

int africaThreshold(int level) { return threshold(africa, 2000, level); }

int eastThreshold(int level) { return threshold(east, 200000, level); }
