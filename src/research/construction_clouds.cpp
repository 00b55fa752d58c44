/*
 * Shows clouds over a building and takes them away again after a count of frames.
 */
#include "research/buildings.h"

#include "shell/main_menu.h"
#include "village/map_manager.h"
#include "village/village.h"

#include <array>

namespace {

constexpr int cloudFrames = 30;

// Read anew at each call, so the pointers are the current ones.
std::array<MapObject*, 3> clouds() {
    return {MapManager::constractCloud1, MapManager::constractCloud2, MapManager::constractCloud3};
}

} // namespace

void Buildings::showClouds(const MapObject& building, const std::vector<Point>& offsets) {
    // Resets the count and drops the old callback, so a second showing within the 30 frames starts
    // from 0.
    removeClouds();
    for (std::size_t index = 0; index < offsets.size(); ++index)
        clouds().at(index)->draw(building.x() + offsets[index].x, building.y() + offsets[index].y, true);
    MainMenu::village->addFrameCallback(&cloudDisable);
}

void Buildings::cloudDisable() {
    if (++cloudCounter >= cloudFrames)
        removeClouds();
}

void Buildings::removeClouds() {
    for (MapObject* const cloud : clouds())
        cloud->dispose();
    cloudCounter = 0;
    MainMenu::village->removeFrameCallback(&cloudDisable);
}
