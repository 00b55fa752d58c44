#pragma once

#include "engine/geometry.h"

/// Where a technology's tile lies on the region's background.
struct TechPlace {
    /// Whether the region has such a tile.
    bool used = false;
    Point corner{};
    /// Where the frames and the pictures sit within the tile.
    Point frame{-1, -1};
    Point picture{};
};

/// For the current region and the pictures in use.
TechPlace techPlace(int slot);
