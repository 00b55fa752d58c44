#pragma once

#include "engine/geometry.h"
#include "research/effects.h"
#include "research/text_keys.h"

#include <array>

class MapObject;

/// The price of a first construction.
struct Cost {
    constexpr Cost(int always) : Cost(always, always, always) {} // NOLINT(google-explicit-constructor): a plain price.
    constexpr Cost(int settler, int chieftain, int deity) : byDifficulty{settler, chieftain, deity} {}

    std::array<int, 3> byDifficulty;
};

/// A row of a region's building table.
struct BuildingRule {
    int slot = 0;
    /// The technology that it needs, and the one whose level its own may not pass.
    int needs = 0;
    int cappedBy = 0;
    Cost cost = 0;
    TextKeys texts{};
    Effects first{};

    Effects upgrade{};
    /// The upgrade's description, its fixed end, and the name by which it calls the capping technology.
    const std::string* upgradeText = nullptr;
    const char* ending = "";
    const std::string* capName = nullptr;
    /// The upgrades of the building that wins the game cost double.
    int priceFactor = 1;

    /// The fields of MapManager that show it. Clouds are placed from the first one's corner, or from its middle.
    std::vector<MapObject* const*> pictures{};
    std::vector<Point> clouds{};
    bool cloudsFromMiddle = false;
};

/// In the order of the slots.
const std::vector<BuildingRule>& africaBuildings();
const std::vector<BuildingRule>& eastBuildings();
