/*
 * Keeps the twelve building slots as one list and carries out a purchase. initBuilds() sets up
 * both the build1 to build12 pointers and buildsArray, so it has to run before the methods that
 * loop over that array. build() pays, applies the building's effects, raises its level, then
 * refreshes slots, panels and tutorial before it leaves the screen.
 */
#include "research/buildings.h"

#include "flow/tutorial.h"
#include "research/slots.h"
#include "shell/sound_system.h"
#include "village/village.h"
#include "village/whole.h"

namespace {

/// Each upgrade makes the next one dearer, whichever building it is.
constexpr double priceGrowth = 1.4;

} // namespace

void Buildings::initBuilds() {
    buildsArray = makeSlots(*buildsCont, {&build1, &build2, &build3, &build4, &build5, &build6, &build7, &build8,
                                          &build9, &build10, &build11, &build12});
}

void Buildings::resetAllBuilds() {
    for (Build* const building : buildsArray)
        building->reset();
}

void Buildings::genereAllBuilds() {
    for (Build* const building : buildsArray)
        building->genereBuild();
}

void Buildings::updateAllBuildings() {
    for (Build* const building : buildsArray)
        building->setProps();
}

void Buildings::updateGraphAllBuilds() {
    for (Build* const building : buildsArray) {
        building->updateGraph();
        building->splashHold = false;
    }
}

void Buildings::saveAllBuilds(SavedArrays& profileData) { profileData.buildsArray = saveSlots(buildsArray); }

void Buildings::loadAllBuilds(const SavedArrays& profileData) { loadSlots(buildsArray, profileData.buildsArray); }

bool Buildings::checkAvailAction() { return anyAvailable(buildsArray); }

int Buildings::getBuildedCount() {
    int count = 0;
    for (const Build* const building : buildsArray)
        increase(count, building->level());
    return count;
}

void Buildings::build() {
    // Checked before any points are taken, so a press without an available selection changes
    // nothing.
    if (selectedBuild == nullptr || !selectedBuild->isAvail())
        return;
    Build& building = *selectedBuild;
    Village::prodSumNum -= building.reqProdPoints();
    // Level 0 means a first construction, which leaves the shared price alone. An upgrade raises
    // it, for example from 1000 to 1400.
    if (building.level() > 0)
        Village::prodPriceSandBox = whole(Village::prodPriceSandBox * priceGrowth);
    buildPointsUpdate();

    building.showOnMap();
    SoundSystem::soundPlay(SoundSystem::building);
    // Before the level rises: an upgrade goes by the level held, and a victory's score leaves its own building out.
    building.effectFunc();
    building.cloudFunc();
    building.levelUp();

    // All slots are refreshed, not just this one, because the points and the upgrade price that
    // changed above are shared by all of them.
    updateGraphAllBuilds();
    updateAllBuildings();
    building.toolTipsUpdate();
    Village::updateAllMiniPanels();
    Village::updateAllTopPanels();
    hideSelectionFrames();
    Village::checkAnyAvailAction();

    if (Village::tutorialMode)
        Tutorial::hint4->setDisable(true);
    Tutorial::tutorialCheck(Tutorial::buildingScreen);
    closeBuilds();
}
