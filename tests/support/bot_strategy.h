#pragma once

#include "village/lands.h"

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

} // namespace strategy
