#pragma once

#include "village/village.h"

#include <array>

enum class Resource { food, production, culture };

/// One land's fields of the game state and its panel, under names that let one rule serve all six.
struct Land {
    Resource resource;
    int& workers;
    /// What one worker makes in a turn.
    double& yield;
    /// Derived: workers times yield.
    double& rawYield;
    double& yieldMod;
    /// Derived: the raw yield times its multiplier.
    double& finalYield;
    /// 0 until a technology opens the land.
    int& capacity;
    double& capacityMod;
    /// Derived: the capacity times its multiplier. No more people can work here.
    int& effectiveCapacity;

    /// Visible while the land is open.
    SuperSprite*& panel;
    SuperText*& workersText;
    SuperText*& yieldText;
};

/// The East has no plant land, and reads wood as fields, savanna as herds, mount as crafts and desert as priests.
namespace lands {

inline constexpr Land wood = {
    .resource = Resource::food,
    .workers = Village::workersAtWoodNum,
    .yield = Village::foodFromWoodNum,
    .rawYield = Village::foodAtWoodNum,
    .yieldMod = Village::foodAtWoodModNum,
    .finalYield = Village::finalfoodAtWoodNum,
    .capacity = Village::maxWorkersAtWoodNum,
    .capacityMod = Village::maxWorkersAtWoodModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtWoodModNum,
    .panel = Village::woodPanel,
    .workersText = Village::workersAtWoodText,
    .yieldText = Village::foodAtWoodText,
};

inline constexpr Land savanna = {
    .resource = Resource::food,
    .workers = Village::workersAtSavannaNum,
    .yield = Village::foodFromSavannaNum,
    .rawYield = Village::foodAtSavannaNum,
    .yieldMod = Village::foodAtSavannaModNum,
    .finalYield = Village::finalfoodAtSavannaNum,
    .capacity = Village::maxWorkersAtSavannaNum,
    .capacityMod = Village::maxWorkersAtSavannaModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtSavannaModNum,
    .panel = Village::savannaPanel,
    .workersText = Village::workersAtSavannaText,
    .yieldText = Village::foodAtSavannaText,
};

inline constexpr Land river = {
    .resource = Resource::food,
    .workers = Village::workersAtRiverNum,
    .yield = Village::foodFromRiverNum,
    .rawYield = Village::foodAtRiverNum,
    .yieldMod = Village::foodAtRiverModNum,
    .finalYield = Village::finalfoodAtRiverNum,
    .capacity = Village::maxWorkersAtRiverNum,
    .capacityMod = Village::maxWorkersAtRiverModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtRiverModNum,
    .panel = Village::riverPanel,
    .workersText = Village::workersAtRiverText,
    .yieldText = Village::foodAtRiverText,
};

inline constexpr Land plant = {
    .resource = Resource::food,
    .workers = Village::workersAtPlantNum,
    .yield = Village::foodFromPlantNum,
    .rawYield = Village::foodAtPlantNum,
    .yieldMod = Village::foodAtPlantModNum,
    .finalYield = Village::finalfoodAtPlantNum,
    .capacity = Village::maxWorkersAtPlantNum,
    .capacityMod = Village::maxWorkersAtPlantModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtPlantModNum,
    .panel = Village::plantPanel,
    .workersText = Village::workersAtPlantText,
    .yieldText = Village::foodAtPlantText,
};

inline constexpr Land mount = {
    .resource = Resource::production,
    .workers = Village::workersAtMountNum,
    .yield = Village::prodFromMountNum,
    .rawYield = Village::prodAtMountNum,
    .yieldMod = Village::prodAtMountModNum,
    .finalYield = Village::finalprodAtMountNum,
    .capacity = Village::maxWorkersAtMountNum,
    .capacityMod = Village::maxWorkersAtMountModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtMountModNum,
    .panel = Village::mountPanel,
    .workersText = Village::workersAtMountText,
    .yieldText = Village::prodAtMountText,
};

inline constexpr Land desert = {
    .resource = Resource::culture,
    .workers = Village::workersAtDesertNum,
    .yield = Village::cultFromDesertNum,
    .rawYield = Village::cultAtDesertNum,
    .yieldMod = Village::cultAtDesertModNum,
    .finalYield = Village::finalcultAtDesertNum,
    .capacity = Village::maxWorkersAtDesertNum,
    .capacityMod = Village::maxWorkersAtDesertModNum,
    .effectiveCapacity = Village::maxFinalWorkersAtDesertModNum,
    .panel = Village::desertPanel,
    .workersText = Village::workersAtDesertText,
    .yieldText = Village::cultAtDesertText,
};

/// In the order in which they give up people.
inline constexpr std::array all = {&wood, &savanna, &river, &plant, &mount, &desert};

} // namespace lands
