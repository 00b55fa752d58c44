#pragma once

#include "village/map_manager.h"

#include <array>
#include <optional>

/// What a map object looks like, and what makes it visible.
struct MapLook {
    enum Role { building, scenery, worker, cloud };

    Role role;
    MapObject::Kind kind;
    const char* asset;
    /// Where a worker works; none for the idle people of the centre.
    const Land* land = nullptr;
};

/// One object of the map. It is not drawn in a region where it has no place.
struct MapEntry {
    MapObject*& object;
    MapLook look;
    std::optional<Point> africa = {};
    std::optional<Point> east = {};
    bool mirrored = false;
};

/// Bottom to top. Saved games list the objects' visibility in this order, so it must not change.
extern const std::array<MapEntry, MapManager::objectCount> mapLayout;
