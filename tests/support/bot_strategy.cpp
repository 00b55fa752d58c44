#include "support/bot_strategy.h"

#include "research/buildings.h"
#include "research/technologies.h"
#include "village/const.h"

#include <algorithm>
#include <cmath>

namespace {

/// In percent; below the alarm level of every difficulty.
constexpr double bearableThreat = 7.95;
constexpr double foodPerNewPerson = 20;
/// From so many turns before the limit, the win building comes before all else.
constexpr int endgameTurns = 20;

int turnsLeft() { return Const::turnLimit(Village::terrType) - Village::turnNum; }
bool inEndgame() { return turnsLeft() < endgameTurns && !Village::won && !Village::lost; }
const Build& winBuilding() { return Village::isEast() ? *Buildings::build12 : *Buildings::build8; }

/// The threat is inversely proportional to the strength plus one.
int guardsNeeded() {
    const double strength = Village::correntRisk * (Village::finalPowerNum + 1) / bearableThreat - 1;
    return std::max(0, whole(std::ceil(strength / Village::powerModNum - Village::powerBonus)));
}

double foodPerWorker(const Land* land) { return land->yield * land->yieldMod * Village::foodModNum; }

std::vector<const Land*> foodLandsBestFirst() {
    std::vector<const Land*> foodLands = {&lands::wood, &lands::savanna, &lands::river, &lands::plant};
    std::stable_sort(foodLands.begin(), foodLands.end(),
                     [](const Land* one, const Land* other) { return foodPerWorker(one) > foodPerWorker(other); });
    return foodLands;
}

/// Technologies by their worth, era by era. The last one allows the win building.
std::vector<int> wishList() {
    if (Village::isEast())
        return {9, 4, 5, 6, 7, 2, 3, 8, 20, 14, 13, 16, 10, 17, 19, 18, 11, 12, 15, 32, 23, 25, 26, 30, 29, 31, 27, 28};
    return {2, 3, 4, 5, 8, 6, 7, 11, 9, 10, 13, 18, 12, 15, 16, 14, 17, 19, 22, 27, 26, 20, 24, 30, 31, 21, 23, 28};
}

/// The first tile of the lowest level: something new is worth more than an upgrade.
template <class Tile, class Wanted>
const SlotTile* leastDeveloped(const std::vector<Tile*>& tiles, const Wanted& wanted) {
    const Tile* best = nullptr;
    for (const Tile* tile : tiles)
        if (tile->isAvail() && wanted(*tile) && (best == nullptr || tile->level() < best->level()))
            best = tile;
    return best;
}

} // namespace

std::vector<strategy::Staffing> strategy::planWork() {
    const int people = whole(Village::peopleNum);
    const double eaten = people * Village::foodEatingBonus;
    const double foodWanted = eaten + (Village::maxPeopleNum - Village::peopleNum) * foodPerNewPerson;
    const int guards = guardsNeeded();
    const int thinkersAndMakers =
        std::min(people / 12, lands::desert.effectiveCapacity + lands::mount.effectiveCapacity);
    int unassigned = people;
    double food = 0;

    std::vector<Staffing> plan;
    for (const Land* land : foodLandsBestFirst()) {
        const auto handsFor = [&](double amount) { return whole(std::ceil((amount - food) / foodPerWorker(land))); };
        // Raiders are a risk, but hunger is certain: guards are spared only from the work for growth.
        const int wanted =
            std::max(handsFor(eaten), std::min(handsFor(foodWanted), unassigned - guards - thinkersAndMakers));
        const int workers = std::clamp(wanted, 0, std::min(unassigned, land->effectiveCapacity));
        plan.push_back({land, workers});
        unassigned -= workers;
        food += workers * foodPerWorker(land);
    }
    const bool productionFirst = Technologies::tech28->level() > 0 && !Village::won;
    for (const Land* land :
         productionFirst ? std::array{&lands::mount, &lands::desert} : std::array{&lands::desert, &lands::mount}) {
        const int workers = std::clamp(unassigned - guards, 0, land->effectiveCapacity);
        plan.push_back({land, workers});
        unassigned -= workers;
    }
    return plan;
}

const SlotTile* strategy::nextTechnology() {
    for (const int id : wishList())
        if (const Tech& tech = Technologies::getTechbyId(id); tech.level() == 0 && tech.isAvail())
            return &tech;
    return leastDeveloped(Technologies::techesArray, [](const Tech&) { return true; });
}

const SlotTile* strategy::nextBuilding(bool wantsToWin) {
    const Build& goal = winBuilding();
    if (wantsToWin && goal.level() == 0 && goal.isAvail())
        return &goal;
    const double spare = Village::prodSumNum + Village::finalprodGrowNum * turnsLeft() / 2 - goal.reqProdPoints();
    return leastDeveloped(Buildings::buildsArray, [&](const Build& building) {
        return &building != &goal && (!inEndgame() || building.reqProdPoints() <= spare);
    });
}
