/*
 * Lists the needs, prices, effects and pictures of the East's twelve buildings as rows of data.
 * Making the table changes nothing in the game: a row's effects are stored calls, which
 * applyEffects() runs in the order written. The list is a local static, built once at the first
 * call of eastBuildings() and handed out by const reference, so callers share it and cannot alter
 * its rows. The rows follow the slot order, 1 to 12, and fill the screen's four-by-three grid.
 */
#include "research/building_rule.h"

#include "village/lands.h"
#include "village/map_manager.h"
#include "village/village.h"

// Barracks has no fixed ending because addPerLevel() lets its gain grow: an upgrade from level 3
// adds 3 * 2000, and quotedGain() gives "6000.". Library, Granary, Mine and Walls name one
// technology as both needs and cappedBy, so the technology that opens them also limits their
// level. Smithy has two pictures, but its cloud is placed from the first. Offsets count from the
// picture's corner for the three buildings with three clouds, and from its middle for the nine
// with one. No row may list more than three, because showClouds() would throw on a fourth.
const std::vector<BuildingRule>& eastBuildings() {
    using namespace effects;
    using namespace lands;
    // clang-format off
    static const std::vector<BuildingRule> rules = {
        // Mud houses
        {.slot = 1, .needs = 5, .cappedBy = 27, .cost = 80, .texts = TEXTS(build101),
         .first   = {add(Village::maxPeopleNum, 100)},
         .upgrade = {multiply(Village::maxPeopleNum, 1.2)},
         .upgradeText = &Strings::tech205DescTooltipString, .ending = "20%.",
         .capName = &Strings::tech127TitleTooltipString,
         .pictures = {&MapManager::building101}, .clouds = {{-5, -36}, {-46, 63}, {70, 68}}},
        // Barracks
        {.slot = 2, .needs = 8, .cappedBy = 30, .cost = 400, .texts = TEXTS(build102),
         .first   = {strengthen(0.5)},
         .upgrade = {addPerLevel(Village::powerBonus, 2000)},
         .upgradeText = &Strings::tech208DescTooltipString,
         .capName = &Strings::tech130TitleTooltipString,
         .pictures = {&MapManager::building102}, .clouds = {{-65, -50}}, .cloudsFromMiddle = true},
        // Corral
        {.slot = 3, .needs = 3, .cappedBy = 22, .cost = 1000, .texts = TEXTS(build103),
         .first   = {add(savanna.yield, 1), add(savanna.capacity, 20)},
         .upgrade = {multiply(savanna.capacity, 1.2)},
         .upgradeText = &Strings::newBuildsString10, .ending = "20%.",
         .capName = &Strings::tech222TitleTooltipString,
         .pictures = {&MapManager::building103}, .clouds = {{-28, -20}, {58, 73}, {211, 81}}},
        // Pier
        {.slot = 4, .needs = 10, .cappedBy = 21, .cost = 5000, .texts = TEXTS(build104),
         .first   = {add(river.capacity, 100), add(river.yield, 1.5)},
         .upgrade = {multiply(river.capacity, 1.2)},
         .upgradeText = &Strings::newBuildsString8, .ending = "20%.",
         .capName = &Strings::tech121TitleTooltipString,
         .pictures = {&MapManager::building104}, .clouds = {{-70, -55}}, .cloudsFromMiddle = true},
        // Temple
        {.slot = 5, .needs = 20, .cappedBy = 32, .cost = 9000, .texts = TEXTS(build105),
         .first   = {add(desert.capacity, 100), add(desert.yield, 2)},
         .upgrade = {multiply(desert.capacity, 1.25)},
         .upgradeText = &Strings::newBuildsString5, .ending = "25%.",
         .capName = &Strings::tech132TitleTooltipString,
         .pictures = {&MapManager::building105}, .clouds = {{-65, -50}}, .cloudsFromMiddle = true},
        // Smithy
        {.slot = 6, .needs = 18, .cappedBy = 29, .cost = 23000, .texts = TEXTS(build106),
         .first   = {add(mount.capacity, 500), add(mount.yield, 2)},
         .upgrade = {multiply(mount.yield, 1.2)},
         .upgradeText = &Strings::newBuildsString12, .ending = "20%.",
         .capName = &Strings::tech229TitleTooltipString,
         .pictures = {&MapManager::building106, &MapManager::building99},
         .clouds = {{-70, -50}}, .cloudsFromMiddle = true},
        // Market
        {.slot = 7, .needs = 15, .cappedBy = 26, .cost = 40000, .texts = TEXTS(build107),
         .first   = {add(Village::passiveCultBonus, 0.2), add(Village::passiveProdBonus, 0.2)},
         .upgrade = {add(Village::passiveCultBonus, 0.05), add(Village::passiveProdBonus, 0.05)},
         .upgradeText = &Strings::newBuildsString3,
         .capName = &Strings::tech126TitleTooltipString,
         .pictures = {&MapManager::building107}, .clouds = {{-60, -50}}, .cloudsFromMiddle = true},
        // Library
        {.slot = 8, .needs = 25, .cappedBy = 25, .cost = 75000, .texts = TEXTS(build108),
         .first   = {multiply(Village::cultModNum, 1.5)},
         .upgrade = {multiply(Village::cultModNum, 1.1)},
         .upgradeText = &Strings::newBuildsString13, .ending = "10%",
         .capName = &Strings::tech225TitleTooltipString,
         .pictures = {&MapManager::building108}, .clouds = {{-65, -50}}, .cloudsFromMiddle = true},
        // Granary
        {.slot = 9, .needs = 23, .cappedBy = 23, .cost = 100000, .texts = TEXTS(build109),
         .first   = {add(wood.yield, 0.7), add(wood.capacity, 30000)},
         .upgrade = {multiply(wood.capacity, 1.2)},
         .upgradeText = &Strings::newBuildsString9, .ending = "20%.",
         .capName = &Strings::tech223TitleTooltipString,
         .pictures = {&MapManager::building109}, .clouds = {{-60, -50}}, .cloudsFromMiddle = true},
        // Mine
        {.slot = 10, .needs = 29, .cappedBy = 29, .cost = 200000, .texts = TEXTS(build110),
         .first   = {add(mount.capacity, 8000), add(mount.yield, 3)},
         .upgrade = {multiply(mount.capacity, 1.2)},
         .upgradeText = &Strings::tech218DescTooltipString, .ending = "20%.",
         .capName = &Strings::tech229TitleTooltipString,
         .pictures = {&MapManager::building110}, .clouds = {{-60, -50}}, .cloudsFromMiddle = true},
        // Walls
        {.slot = 11, .needs = 27, .cappedBy = 27, .cost = 300000, .texts = TEXTS(build111),
         .first   = {strengthen(1)},
         .upgrade = {strengthen(0.2)},
         .upgradeText = &Strings::tech208DescTooltipString, .ending = "20%.",
         .capName = &Strings::tech127TitleTooltipString,
         .pictures = {&MapManager::building111}, .clouds = {{28, 12}, {131, 150}, {156, -9}}},
        // World wonder
        {.slot = 12, .needs = 28, .cappedBy = 26, .cost = {500000, 1500000, 2500000}, .texts = TEXTS(build112),
         .first   = {victory()},
         .upgrade = {multiply(Village::foodModNum, 1.1), multiply(Village::prodModNum, 1.1),
                     multiply(Village::cultModNum, 1.1)},
         .upgradeText = &Strings::newBuildsString6, .ending = "10%.",
         .capName = &Strings::tech226TitleTooltipString, .priceFactor = 2,
         .pictures = {&MapManager::building112}, .clouds = {{-60, -60}}, .cloudsFromMiddle = true},
    };
    // clang-format on
    return rules;
}
