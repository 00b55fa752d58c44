/*
 * Supplies Africa's technology rules as a table with one row per slot. `Tech` looks up its row by
 * position and reads from it the gate, the needs, the texts and the effects. Slots 1 to 8 open
 * with the first era, 9 to 18 with the second and 19 to 31 with the third. Upgrades appear only
 * among the third era's rows, so a technology of the earlier two is bought once.
 */
#include "research/tech_rule.h"

#include "village/const.h"
#include "village/lands.h"
#include "village/village.h"

// Built at the first call and shared afterwards. Rows must stay in slot order without gaps,
// because the lookup does not read `.slot`. Each row that improves the mount, savanna, desert or
// river needs, directly or through other rows, the one that opens that land: 26 needs 14, which
// needs 6, which needs 4. Slots 19 and 29 both show the plant panel, since either can be reached
// without the other. The upgrade texts `tech32` to `tech38` are text keys, not slots: `tech32`
// belongs to slot 19 and `tech37` to slot 24.
const std::vector<TechRule>& africaTechnologies() {
    using namespace effects;
    using namespace lands;
    // clang-format off
    static const std::vector<TechRule> rules = {
        // Gathering
        {.slot = 1, .gate = Const::ERA_1_TURN, .texts = TEXTS(tech1)},
        // Knowledge of plants
        {.slot = 2, .gate = Const::ERA_1_TURN, .needs = {1}, .texts = TEXTS(tech2),
         .first   = {add(wood.capacity, 10), add(wood.yield, 1)}},
        // Use of fire
        {.slot = 3, .gate = Const::ERA_1_TURN, .texts = TEXTS(tech3),
         .first   = {add(Village::maxPeopleNum, 5)}},
        // Crude stone tools
        {.slot = 4, .gate = Const::ERA_1_TURN, .texts = TEXTS(tech4),
         .first   = {openLand(mount, 5), add(mount.yield, 3), explainNewLand()}},
        // Hide clothing
        {.slot = 5, .gate = Const::ERA_1_TURN, .needs = {4}, .texts = TEXTS(tech5),
         .first   = {add(Village::maxPeopleNum, 10)}},
        // Better stone tools
        {.slot = 6, .gate = Const::ERA_1_TURN, .needs = {4}, .texts = TEXTS(tech6),
         .first   = {add(mount.capacity, 10)}},
        // Primitive weapons
        {.slot = 7, .gate = Const::ERA_1_TURN, .needs = {8}, .texts = TEXTS(tech7),
         .first   = {strengthen(0.3)}},
        // Hunting
        {.slot = 8, .gate = Const::ERA_1_TURN, .texts = TEXTS(tech8),
         .first   = {strengthen(0.2), openLand(savanna, 5), add(savanna.yield, 3), explainNewLand()}},

        // Advanced gathering
        {.slot = 9, .gate = Const::ERA_2_TURN, .needs = {2}, .texts = TEXTS(tech9),
         .first   = {add(wood.capacity, 30)}},
        // Fire making
        {.slot = 10, .gate = Const::ERA_2_TURN, .needs = {3}, .texts = TEXTS(tech10),
         .first   = {add(Village::maxPeopleNum, 20)}},
        // Religion
        {.slot = 11, .gate = Const::ERA_2_TURN, .needs = {3}, .texts = TEXTS(tech11),
         .first   = {openLand(desert, 10), add(desert.yield, 3)}},
        // Art
        {.slot = 12, .gate = Const::ERA_2_TURN, .needs = {11}, .texts = TEXTS(tech12),
         .first   = {add(desert.capacity, 15)}},
        // Shelter
        {.slot = 13, .gate = Const::ERA_2_TURN, .needs = {10}, .texts = TEXTS(tech13),
         .first   = {add(Village::maxPeopleNum, 100)}},
        // Advanced stone tools
        {.slot = 14, .gate = Const::ERA_2_TURN, .needs = {6}, .texts = TEXTS(tech14),
         .first   = {add(mount.capacity, 20)}},
        // Throwing weapons
        {.slot = 15, .gate = Const::ERA_2_TURN, .needs = {7}, .texts = TEXTS(tech15),
         .first   = {strengthen(0.4)}},
        // Traps
        {.slot = 16, .gate = Const::ERA_2_TURN, .needs = {8}, .texts = TEXTS(tech16),
         .first   = {add(savanna.capacity, 5), add(savanna.yield, 1)}},
        // Captive animals
        {.slot = 17, .gate = Const::ERA_2_TURN, .needs = {16}, .texts = TEXTS(tech17),
         .first   = {add(savanna.capacity, 10)}},
        // Fishing
        {.slot = 18, .gate = Const::ERA_2_TURN, .needs = {8}, .texts = TEXTS(tech18),
         .first   = {openLand(river, 20), add(river.yield, 3)}},

        // Agriculture
        {.slot = 19, .gate = Const::ERA_3_TURN, .needs = {9}, .texts = TEXTS(tech19),
         .first   = {showPanel(plant), add(plant.yield, 2), add(plant.capacity, 200)},
         .upgrade = {add(plant.yield, 0.05), multiply(plant.capacity, 1.2)}, .upgradeTexts = TEXTS(tech32)},
        // Ornaments
        {.slot = 20, .gate = Const::ERA_3_TURN, .needs = {12}, .texts = TEXTS(tech20),
         .first   = {add(desert.capacity, 50)},
         .upgrade = {add(desert.yield, 0.2), multiply(desert.capacity, 1.2)}, .upgradeTexts = TEXTS(tech33)},
        // Trade
        {.slot = 21, .gate = Const::ERA_3_TURN, .needs = {19}, .texts = TEXTS(tech21),
         .first   = {add(Village::passiveCultBonus, 0.2), add(Village::passiveProdBonus, 0.2)}},
        // Pottery
        {.slot = 22, .gate = Const::ERA_3_TURN, .needs = {13}, .texts = TEXTS(tech22),
         .first   = {add(Village::maxPeopleNum, 400)},
         .upgrade = {multiply(Village::maxPeopleNum, 1.2)}, .upgradeTexts = TEXTS(tech34)},
        // Architecture
        {.slot = 23, .gate = Const::ERA_3_TURN, .needs = {13, 26}, .texts = TEXTS(tech23),
         .first   = {add(Village::maxPeopleNum, 200)}},
        // Domestication
        {.slot = 24, .gate = Const::ERA_3_TURN, .needs = {17}, .texts = TEXTS(tech24),
         .first   = {add(savanna.capacity, 100)},
         .upgrade = {add(savanna.yield, 0.2), multiply(savanna.capacity, 1.2)}, .upgradeTexts = TEXTS(tech37)},
        // Woven clothing
        {.slot = 25, .gate = Const::ERA_3_TURN, .needs = {5}, .texts = TEXTS(tech25),
         .first   = {add(Village::maxPeopleNum, 1000)}},
        // Composite tools
        {.slot = 26, .gate = Const::ERA_3_TURN, .needs = {14}, .texts = TEXTS(tech26),
         .first   = {add(mount.capacity, 174)},
         .upgrade = {add(mount.yield, 0.2), multiply(mount.capacity, 1.2)}, .upgradeTexts = TEXTS(tech35)},
        // Long-range weapons
        {.slot = 27, .gate = Const::ERA_3_TURN, .needs = {15}, .texts = TEXTS(tech27),
         .first   = {strengthen(0.5)},
         .upgrade = {strengthen(0.2)}, .upgradeTexts = TEXTS(tech36)},
        // Social class, which the palace needs
        {.slot = 28, .gate = Const::ERA_3_TURN, .needs = {23, 21}, .texts = TEXTS(tech28)},
        // Animal husbandry
        {.slot = 29, .gate = Const::ERA_3_TURN, .needs = {24}, .texts = TEXTS(tech29),
         .first   = {showPanel(plant), add(plant.yield, 3), add(plant.capacity, 200)}},
        // Fish hooks
        {.slot = 30, .gate = Const::ERA_3_TURN, .needs = {18}, .texts = TEXTS(tech30),
         .first   = {add(river.capacity, 40), add(river.yield, 1)}},
        // Fishing nets
        {.slot = 31, .gate = Const::ERA_3_TURN, .needs = {30}, .texts = TEXTS(tech31),
         .first   = {add(river.capacity, 120), add(river.yield, 2)},
         .upgrade = {add(river.capacity, 30), multiply(river.yield, 1.2)}, .upgradeTexts = TEXTS(tech38)},
    };
    // clang-format on
    return rules;
}
