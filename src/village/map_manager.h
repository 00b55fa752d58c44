#pragma once

#include "village/map_object.h"

#include <vector>

struct Land;
struct SavedArrays;

/// The layer of buildings, waves, sheep, workers and construction clouds above the map, and the registry of them.
class MapManager : public SuperSprite {
public:
    static constexpr int objectCount = 95;

    /// Africa's buildings by slot.
    static inline MapObject *building1, *building2, *building3, *building4, *building5, *building6, *building7,
        *building8;
    /// The East's are numbered 100 + slot. Its slot 6 also shows `building99`.
    static inline MapObject *building99, *building101, *building102, *building103, *building104, *building105,
        *building106, *building107, *building108, *building109, *building110, *building111, *building112;
    static inline MapObject *wave1, *wave2, *wave3, *wave4, *wave5, *wave6, *wave7, *wave8, *wave9, *wave10, *wave11,
        *wave12, *wave13, *wave14, *wave15, *wave16, *wave17, *wave18, *wave19, *wave20, *wave21, *wave22, *wave23;
    static inline MapObject *bSheep1, *bSheep2, *bSheep3, *bSheep4, *bSheep5, *bSheep6;
    static inline MapObject *sSheep1, *sSheep2, *sSheep3;
    /// Africa's workers.
    static inline MapObject *manCenterA, *manCenterB, *manCenterC, *manWoodA, *manWoodB, *manWoodC, *manMountA,
        *manMountB, *manMountC, *manDesertA, *manDesertB, *manDesertC, *manRiverA, *manRiverB, *manRiverC, *manSavannaA,
        *manSavannaB, *manSavannaC, *manPlantA, *manPlantB, *manPlantC;
    /// The East's workers.
    static inline MapObject *manCenterA2, *manCenterB2, *manCenterC2, *manWoodA2, *manWoodB2, *manWoodC2, *manMountA2,
        *manMountB2, *manMountC2, *manDesertA2, *manDesertB2, *manDesertC2, *manRiverA2, *manRiverB2, *manRiverC2,
        *manSavannaA2, *manSavannaB2, *manSavannaC2;
    static inline MapObject *constractCloud1, *constractCloud2, *constractCloud3;
    /// Every object, bottom to top, which is also the order in which they are saved.
    static inline std::vector<MapObject*> mapManagerArray;

    /// Makes the objects. The village screen must exist.
    static void init();
    /// Draws the current region's objects: the scenery visible, buildings and workers hidden.
    static void mapDraw();
    static void mapClear();

    /// Each area shows a figure for each of its first three people.
    static void showIdlePeople();
    static void showWorkers(const Land& land);

    static void saveAllObjects(SavedArrays& profileData);
    static void loadAllObjects(const SavedArrays& profileData);
};
