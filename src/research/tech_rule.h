#pragma once

#include "research/effects.h"
#include "research/text_keys.h"

/// A row of a region's technology table.
struct TechRule {
    int slot = 0;
    /// The first turn in which it can be researched.
    int gate = 0;
    /// The slots that must be owned first.
    std::vector<int> needs{};
    TextKeys texts{};
    Effects first{};

    /// What every further research does. Empty for a technology with a single level.
    Effects upgrade{};
    TextKeys upgradeTexts{};
    /// The fixed end of the upgrade's description.
    const char* ending = "";
    /// Its upgrades go on when the next era begins.
    bool outlastsEra = false;
};

/// In the order of the slots.
const std::vector<TechRule>& africaTechnologies();
const std::vector<TechRule>& eastTechnologies();
