/*
 * Supplies the East's technology rules, one row for each of the 32 slots. Slots 1 to 9 open with
 * `ERA_4_TURN`, 10 to 20 with `ERA_5_TURN` and 21 to 32 with `ERA_6_TURN`. The gate also decides
 * how long upgrades last: those of the first two groups close when the next era begins, while
 * those of the last have no end. Slot 16 is the one exception, as `outlastsEra` keeps its upgrades
 * open.
 */
#include "research/tech_rule.h"

#include "village/const.h"
#include "village/lands.h"
#include "village/village.h"

// Built once, in slot order, since rows are found by position. Text keys follow the slot: 100 more
// for the first level and 200 more for upgrades, so slot 3 uses `tech103` and `tech203`. The fixed
// endings repeat the strength of the upgrade, as 0.15 and "15%." in slot 19, so the two have to
// change together. Slot 3 can first be bought from `ERA_4_TURN` once slot 2 is owned, and upgraded
// until `ERA_5_TURN`. Needs may reach back an era: slot 28 asks for 26 and 16, and 16 in turn for
// 5 and 7.
const std::vector<TechRule>& eastTechnologies() {
    using namespace effects;
    using namespace lands;
    // clang-format off
    static const std::vector<TechRule> rules = {
        // Primitive farming
        {.slot = 1, .gate = Const::ERA_4_TURN, .texts = TEXTS(tech101)},
        // Primitive herding
        {.slot = 2, .gate = Const::ERA_4_TURN, .needs = {1}, .texts = TEXTS(tech102),
         .first   = {openLand(savanna, 2), add(savanna.yield, 3), explainNewLand()}},
        // Livestock
        {.slot = 3, .gate = Const::ERA_4_TURN, .needs = {2}, .texts = TEXTS(tech103),
         .first   = {add(savanna.yield, 0.5), add(savanna.capacity, 5)},
         .upgrade = {add(savanna.yield, 0.2), addPerLevel(savanna.capacity, 5)}, .upgradeTexts = TEXTS(tech203)},
        // Crops
        {.slot = 4, .gate = Const::ERA_4_TURN, .needs = {1}, .texts = TEXTS(tech104),
         .first   = {add(wood.capacity, 30), add(wood.yield, 0.3)},
         .upgrade = {addPerLevel(wood.capacity, 100), add(wood.yield, 0.1)}, .upgradeTexts = TEXTS(tech204)},
        // Mud building
        {.slot = 5, .gate = Const::ERA_4_TURN, .texts = TEXTS(tech105),
         .first   = {add(Village::maxPeopleNum, 10)},
         .upgrade = {addPerLevel(Village::maxPeopleNum, 20)}, .upgradeTexts = TEXTS(tech205)},
        // Advanced stone tools
        {.slot = 6, .gate = Const::ERA_4_TURN, .texts = TEXTS(tech106),
         .first   = {openLand(mount, 2), add(mount.yield, 4), explainNewLand()}},
        // Mining
        {.slot = 7, .gate = Const::ERA_4_TURN, .needs = {6}, .texts = TEXTS(tech107),
         .first   = {add(mount.capacity, 5), add(mount.yield, 1)},
         .upgrade = {addPerLevel(mount.capacity, 5), add(mount.yield, 0.5)}, .upgradeTexts = TEXTS(tech207)},
        // Advanced stone weapons
        {.slot = 8, .gate = Const::ERA_4_TURN, .needs = {6}, .texts = TEXTS(tech108),
         .first   = {strengthen(0.3)},
         .upgrade = {strengthen(0.1)}, .upgradeTexts = TEXTS(tech208), .ending = "10%."},
        // Mysticism
        {.slot = 9, .gate = Const::ERA_4_TURN, .texts = TEXTS(tech109),
         .first   = {openLand(desert, 2), add(desert.yield, 4), explainNewLand()},
         .upgrade = {addPerLevel(desert.capacity, 1), add(desert.yield, 0.5)}, .upgradeTexts = TEXTS(tech209)},

        // Boat
        {.slot = 10, .gate = Const::ERA_5_TURN, .texts = TEXTS(tech110),
         .first   = {openLand(river, 10), add(river.yield, 6)}},
        // Oar
        {.slot = 11, .gate = Const::ERA_5_TURN, .needs = {10}, .texts = TEXTS(tech111),
         .first   = {add(river.capacity, 20), add(river.yield, 1)},
         .upgrade = {add(river.yield, 0.5), addPerLevel(river.capacity, 20)}, .upgradeTexts = TEXTS(tech211)},
        // Animal medicine
        {.slot = 12, .gate = Const::ERA_5_TURN, .needs = {3}, .texts = TEXTS(tech112),
         .first   = {add(savanna.yield, 0.3), add(savanna.capacity, 30)},
         .upgrade = {add(savanna.yield, 0.3), addPerLevel(savanna.capacity, 100)}, .upgradeTexts = TEXTS(tech212)},
        // Irrigation
        {.slot = 13, .gate = Const::ERA_5_TURN, .needs = {4}, .texts = TEXTS(tech113),
         .first   = {add(wood.capacity, 500), add(wood.yield, 0.2)},
         .upgrade = {addPerLevel(wood.capacity, 1000), add(wood.yield, 0.1)}, .upgradeTexts = TEXTS(tech213)},
        // Bread
        {.slot = 14, .gate = Const::ERA_5_TURN, .needs = {4}, .texts = TEXTS(tech114),
         .first   = {add(wood.yield, 0.5), add(Village::maxPeopleNum, 200)}},
        // Trade
        {.slot = 15, .gate = Const::ERA_5_TURN, .needs = {14}, .texts = TEXTS(tech115),
         .first   = {add(Village::passiveCultBonus, 0.2), add(Village::passiveProdBonus, 0.2)}},
        // Stone building
        {.slot = 16, .gate = Const::ERA_5_TURN, .needs = {5, 7}, .texts = TEXTS(tech116),
         .first   = {add(Village::maxPeopleNum, 1000)},
         .upgrade = {addPerLevel(Village::maxPeopleNum, 1000)}, .upgradeTexts = TEXTS(tech216), .outlastsEra = true},
        // Copper working
        {.slot = 17, .gate = Const::ERA_5_TURN, .needs = {7}, .texts = TEXTS(tech117),
         .first   = {add(mount.capacity, 70), add(mount.yield, 1)}},
        // Metallurgy
        {.slot = 18, .gate = Const::ERA_5_TURN, .needs = {17}, .texts = TEXTS(tech118),
         .first   = {add(mount.capacity, 100)},
         .upgrade = {addPerLevel(mount.capacity, 100)}, .upgradeTexts = TEXTS(tech218)},
        // Copper weapons
        {.slot = 19, .gate = Const::ERA_5_TURN, .needs = {17, 8}, .texts = TEXTS(tech119),
         .first   = {strengthen(0.4)},
         .upgrade = {strengthen(0.15)}, .upgradeTexts = TEXTS(tech219), .ending = "15%."},
        // Polytheism
        {.slot = 20, .gate = Const::ERA_5_TURN, .needs = {9}, .texts = TEXTS(tech120),
         .first   = {add(desert.capacity, 50), add(desert.yield, 1)},
         .upgrade = {addPerLevel(desert.capacity, 25), add(desert.yield, 0.5)}, .upgradeTexts = TEXTS(tech220)},

        // Sail
        {.slot = 21, .gate = Const::ERA_6_TURN, .needs = {11}, .texts = TEXTS(tech121),
         .first   = {add(river.capacity, 100), add(river.yield, 1)},
         .upgrade = {add(river.yield, 0.05), addPerLevel(river.capacity, 500)}, .upgradeTexts = TEXTS(tech221)},
        // Selective breeding
        {.slot = 22, .gate = Const::ERA_6_TURN, .needs = {12}, .texts = TEXTS(tech122),
         .first   = {add(savanna.capacity, 1000), add(savanna.yield, 1)},
         .upgrade = {addPerLevel(savanna.capacity, 3000), add(savanna.yield, 0.03)}, .upgradeTexts = TEXTS(tech222)},
        // Plough
        {.slot = 23, .gate = Const::ERA_6_TURN, .needs = {13}, .texts = TEXTS(tech123),
         .first   = {add(wood.capacity, 5000), add(wood.yield, 0.3)},
         .upgrade = {addPerLevel(wood.capacity, 10000), add(wood.yield, 0.01)}, .upgradeTexts = TEXTS(tech223)},
        // Currency
        {.slot = 24, .gate = Const::ERA_6_TURN, .needs = {15}, .texts = TEXTS(tech124),
         .first   = {add(Village::passiveCultBonus, 0.2), add(Village::passiveProdBonus, 0.2)}},
        // Writing
        {.slot = 25, .gate = Const::ERA_6_TURN, .needs = {15}, .texts = TEXTS(tech125),
         .first   = {add(Village::cultModNum, 0.2)},
         .upgrade = {multiply(Village::cultModNum, 1.1)}, .upgradeTexts = TEXTS(tech225)},
        // Code of laws
        {.slot = 26, .gate = Const::ERA_6_TURN, .needs = {25}, .texts = TEXTS(tech126),
         .first   = {add(Village::maxPeopleNum, 8000)},
         .upgrade = {multiply(Village::maxPeopleNum, 1.1)}, .upgradeTexts = TEXTS(tech226)},
        // City planning
        {.slot = 27, .gate = Const::ERA_6_TURN, .needs = {26}, .texts = TEXTS(tech127),
         .first   = {add(Village::maxPeopleNum, 20000)},
         .upgrade = {addPerLevel(Village::maxPeopleNum, 10000)}, .upgradeTexts = TEXTS(tech227)},
        // Megastructure, which the world wonder needs
        {.slot = 28, .gate = Const::ERA_6_TURN, .needs = {26, 16}, .texts = TEXTS(tech128)},
        // Alloy working
        {.slot = 29, .gate = Const::ERA_6_TURN, .needs = {18}, .texts = TEXTS(tech129),
         .first   = {add(mount.capacity, 1000), add(mount.yield, 1)},
         .upgrade = {addPerLevel(mount.capacity, 2000)}, .upgradeTexts = TEXTS(tech229)},
        // Alloy weapons
        {.slot = 30, .gate = Const::ERA_6_TURN, .needs = {29, 19}, .texts = TEXTS(tech130),
         .first   = {strengthen(0.5)},
         .upgrade = {strengthen(0.2)}, .upgradeTexts = TEXTS(tech230), .ending = "20%."},
        // Horse riding
        {.slot = 31, .gate = Const::ERA_6_TURN, .needs = {19}, .texts = TEXTS(tech131),
         .first   = {strengthen(0.6)}},
        // Monotheism
        {.slot = 32, .gate = Const::ERA_6_TURN, .needs = {20}, .texts = TEXTS(tech132),
         .first   = {add(desert.capacity, 1000), add(desert.yield, 1)},
         .upgrade = {addPerLevel(desert.capacity, 2000), add(desert.yield, 0.5)}, .upgradeTexts = TEXTS(tech232)},
    };
    // clang-format on
    return rules;
}
