/*
 * Lists what Africa's eight buildings need, cost, do and show, as plain data for code that works
 * on BuildingRule rows. The effects are built here but not run: add() and multiply() keep a
 * reference to a field of Village or of a land and change it when they are applied. The pictures
 * are addresses of MapManager's pointers, so the table can be made before the map objects exist
 * and still lead to the current ones. The table is made at the first call of africaBuildings() and
 * shared by later calls.
 */
#include "research/building_rule.h"

#include "village/lands.h"
#include "village/map_manager.h"
#include "village/village.h"

// The rows stand in slot order, 1 to 8, and fill the four-by-two grid of the building screen.
// Percentages are written twice, as a number and as a text, and have to be changed together: a
// factor of 1.2 goes with "20%.", strengthen(0.3) with "30%.". The same holds for cappedBy and
// capName. A multiply() works on the whole field, not on this building's share of it, so a
// Dwelling upgrade turns a maxPeopleNum of 50 into 60. The Palace has a price for each difficulty,
// and its first construction brings the victory.
const std::vector<BuildingRule>& africaBuildings() {
    using namespace effects;
    using namespace lands;
    // clang-format off
    static const std::vector<BuildingRule> rules = {
        // Dwelling
        {.slot = 1, .needs = 4, .cappedBy = 22, .cost = 30, .texts = TEXTS(build1),
         .first   = {add(Village::maxPeopleNum, 10), add(Village::passiveCultBonus, 0.2),
                     add(Village::passiveProdBonus, 0.2)},
         .upgrade = {multiply(Village::maxPeopleNum, 1.2)},
         .upgradeText = &Strings::tech205DescTooltipString, .ending = "20%.",
         .capName = &Strings::tech34TitleTooltipString,
         .pictures = {&MapManager::building1}, .clouds = {{-32, 38}, {86, -41}, {81, 46}}},
        // Workshop
        {.slot = 2, .needs = 6, .cappedBy = 26, .cost = 400, .texts = TEXTS(build2),
         .first   = {add(mount.yield, 1)},
         .upgrade = {multiply(mount.capacityMod, 1.2)},
         .upgradeText = &Strings::newBuildsString11, .ending = "20%.",
         .capName = &Strings::tech35TitleTooltipString,
         .pictures = {&MapManager::building2}, .clouds = {{-22, -35}}},
        // Hunting camp
        {.slot = 3, .needs = 16, .cappedBy = 24, .cost = 800, .texts = TEXTS(build3),
         .first   = {add(savanna.yield, 1), add(savanna.capacity, 10)},
         .upgrade = {multiply(Village::foodModNum, 1.05)},
         .upgradeText = &Strings::newBuildsString7, .ending = "5%.",
         .capName = &Strings::tech37TitleTooltipString,
         .pictures = {&MapManager::building3}, .clouds = {{-27, -30}}},
        // Burial place
        {.slot = 4, .needs = 11, .cappedBy = 20, .cost = 1400, .texts = TEXTS(build4),
         .first   = {add(desert.yield, 1)},
         .upgrade = {multiply(desert.capacityMod, 1.25)},
         .upgradeText = &Strings::newBuildsString5, .ending = "25%.",
         .capName = &Strings::tech33TitleTooltipString,
         .pictures = {&MapManager::building4}, .clouds = {{3, -17}}},
        // Storehouse
        {.slot = 5, .needs = 17, .cappedBy = 22, .cost = 3000, .texts = TEXTS(build5),
         .first   = {add(Village::passiveCultBonus, 0.2), add(Village::passiveProdBonus, 0.2)},
         .upgrade = {add(Village::passiveCultBonus, 0.05), add(Village::passiveProdBonus, 0.05)},
         .upgradeText = &Strings::newBuildsString3,
         .capName = &Strings::tech34TitleTooltipString,
         .pictures = {&MapManager::building5}, .clouds = {{-22, -35}}},
        // Palisade
        {.slot = 6, .needs = 26, .cappedBy = 27, .cost = 5400, .texts = TEXTS(build6),
         .first   = {strengthen(1)},
         .upgrade = {strengthen(0.3)},
         .upgradeText = &Strings::tech208DescTooltipString, .ending = "30%.",
         .capName = &Strings::tech36TitleTooltipString,
         .pictures = {&MapManager::building6}, .clouds = {{-1, -11}, {169, -15}, {20, 122}}},
        // Megalith
        {.slot = 7, .needs = 23, .cappedBy = 26, .cost = 7000, .texts = TEXTS(build7),
         .first   = {add(desert.capacity, 125), add(mount.yield, 2)},
         .upgrade = {multiply(mount.yield, 1.1), multiply(desert.yield, 1.1)},
         .upgradeText = &Strings::newBuildsString14, .ending = "10%.",
         .capName = &Strings::tech35TitleTooltipString,
         .pictures = {&MapManager::building7}, .clouds = {{-17, -13}}},
        // Palace
        {.slot = 8, .needs = 28, .cappedBy = 19, .cost = {15000, 20000, 25000}, .texts = TEXTS(build8),
         .first   = {victory()},
         .upgrade = {multiply(Village::foodModNum, 1.2), multiply(Village::prodModNum, 1.2),
                     multiply(Village::cultModNum, 1.2)},
         .upgradeText = &Strings::newBuildsString6, .ending = "20%.",
         .capName = &Strings::tech32TitleTooltipString, .priceFactor = 2,
         .pictures = {&MapManager::building8}, .clouds = {{-2, -33}}},
    };
    // clang-format on
    return rules;
}
