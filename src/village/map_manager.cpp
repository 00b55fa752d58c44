/*
 * Creates the map's objects from the layout table, places those of the current region, shows as
 * many figures as there are people, and saves and restores the objects by their position in the
 * table. init must run before the rest, since it fills the pointers they use.
 */
#include "village/map_manager.h"

#include "flow/saved_arrays.h"
#include "village/lands.h"
#include "village/map_layout.h"

namespace {

const std::optional<Point>& placeOf(const MapEntry& entry) { return Village::isEast() ? entry.east : entry.africa; }

// Only matching rows advance the counter: with 2 people the tests 2 > 0 and 2 > 1 show two figures
// and 2 > 2 hides the third.
void showFigures(const Land* land, double people) {
    int figures = 0;
    for (const MapEntry& entry : mapLayout)
        if (entry.look.role == MapLook::worker && entry.look.land == land && placeOf(entry))
            entry.object->setVisible(people > figures++);
}

} // namespace

void MapManager::init() {
    mapManagerArray.clear();
    for (const MapEntry& entry : mapLayout) {
        entry.object = &Village::mapManager->add<MapObject>(entry.look.kind, entry.look.asset, entry.mirrored);
        mapManagerArray.push_back(entry.object);
    }
}

void MapManager::mapDraw() {
    for (const MapEntry& entry : mapLayout)
        if (const auto& place = placeOf(entry))
            entry.object->draw(place->x, place->y, entry.look.role == MapLook::scenery);
}

void MapManager::mapClear() {
    for (MapObject* object : mapManagerArray)
        object->dispose();
}

void MapManager::showIdlePeople() { showFigures(nullptr, Village::workersAtCenterNum); }

void MapManager::showWorkers(const Land& land) { showFigures(&land, land.workers); }

void MapManager::saveAllObjects(SavedArrays& profileData) {
    profileData.mapManagerArray.clear();
    for (const MapObject* object : mapManagerArray)
        profileData.mapManagerArray.push_back(object->savedData());
}

// Matches by index. A shorter list leaves the remaining objects as they are; a longer one makes
// at() throw.
void MapManager::loadAllObjects(const SavedArrays& profileData) {
    for (std::size_t index = 0; index < profileData.mapManagerArray.size(); ++index)
        mapManagerArray.at(index)->setSavedData(profileData.mapManagerArray[index]);
}
