#pragma once

#include "village/lands.h"

#include <cstddef>
#include <vector>

class SlotTile;

/// How a plain greedy player decides. These only read the game; the bot does the tapping.
namespace strategy {

struct Staffing {
    const Land* land;
    int workers;
};

/// Guards enough to keep the threat low, the best food lands while there is room to grow, then worship and mountains.
std::vector<Staffing> planWork();
/// None if nothing can be bought, or if it is better to save.
const SlotTile* nextTechnology();
const SlotTile* nextBuilding(bool wantsToWin);
/// Of a raid's choices (fight, trick, flee and, where offered, surrender), the one that loses the fewest people on
/// average.
std::size_t raidAnswer(std::size_t choices);

} // namespace strategy
