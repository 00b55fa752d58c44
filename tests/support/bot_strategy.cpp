#include "support/bot_strategy.h"

#include "events/event_values.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "village/const.h"

#include <algorithm>
#include <array>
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

/// Technologies by their worth, era by era.
std::vector<int> wishList() {
    if (Village::isEast())
        return {9,  4,  5,  6,  7,  2,  3,  8,  20, 14, 13, 16, 10, 17, 19,
                18, 11, 12, 15, 32, 23, 25, 26, 30, 29, 31, 27, 28, 24};
    return {2, 3, 4, 5, 8, 6, 7, 11, 9, 10, 13, 18, 12, 15, 16, 14, 17, 19, 22, 27, 26, 21, 23, 28, 20, 24, 30, 31};
}

/// The East's crafts buildings repay their price within a few turns, so saving for the win building never stops them.
bool paysForItself(const Build& building) {
    return Village::isEast() && building.level() == 0 &&
           (&building == Buildings::build6 || &building == Buildings::build7 || &building == Buildings::build10);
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
    // Once the win building can be bought, the crafts come before growth.
    const bool productionFirst = Technologies::tech28->level() > 0 && !Village::won;
    const int thinkersAndMakers =
        productionFirst ? lands::mount.effectiveCapacity
                        : std::min(people / 12, lands::desert.effectiveCapacity + lands::mount.effectiveCapacity);
    int unassigned = people;
    double food = 0;

    std::vector<Staffing> plan;
    for (const Land* land : foodLandsBestFirst()) {
        const auto handsFor = [&](double amount) { return whole(std::ceil((amount - food) / foodPerWorker(land))); };
        // Raiders are a risk, but hunger is certain: guards are spared only from the work for growth. Half of that
        // work stays, or a tribe that the guards keep from growing would fall ever further behind the threat.
        const int spareHands = unassigned - thinkersAndMakers;
        const int forGrowth = std::max(spareHands - guards, spareHands / 2);
        const int wanted = std::max(handsFor(eaten), std::min(handsFor(foodWanted), forGrowth));
        const int workers = std::clamp(wanted, 0, std::min(unassigned, land->effectiveCapacity));
        plan.push_back({land, workers});
        unassigned -= workers;
        food += workers * foodPerWorker(land);
    }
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
        return &building != &goal && (!inEndgame() || paysForItself(building) || building.reqProdPoints() <= spare);
    });
}

std::size_t strategy::raidAnswer(std::size_t choices) {
    using Raid = EventValues;
    const auto failing = [](int chance) { return 1 - chance / 100.0; };
    // What the raiders take after a defeat counts as people, also when it is a share of a land.
    const double defeat = Raid::losePeopleCause + Raid::eatenPeopleCause;
    const std::array<double, 4> losses = {
        (1 - failing(Raid::chanceOfWin)) * Raid::winPeopleCause + failing(Raid::chanceOfWin) * defeat,
        failing(Raid::chanceOfChat) * defeat,
        failing(Raid::chanceOfEvade) * defeat,
        static_cast<double>(Raid::eatenPeopleCause),
    };
    const auto offered = losses.begin() + static_cast<std::ptrdiff_t>(std::min(choices, losses.size()));
    return static_cast<std::size_t>(std::min_element(losses.begin(), offered) - losses.begin());
}
