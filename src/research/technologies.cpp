/*
 * Keeps the list of technology slots, turns culture into technology points and spends those
 * points. `initTeches` fills the list that the other static methods walk, so it has to come before
 * them. `checkTeches` earns points as culture passes the thresholds, and `research` spends one on
 * the selected slot and then refreshes whatever depends on it.
 */
#include "research/technologies.h"

#include "flow/tutorial.h"
#include "research/culture_thresholds.h"
#include "research/slots.h"
#include "ui/super_button.h"
#include "village/village.h"
#include "village/whole.h"

void Technologies::initTeches() {
    // A slot's id comes from its place in this list, so the order ties each field to its row in
    // the rule and layout tables.
    techesArray = makeSlots(*techesCont, {&tech1,  &tech2,  &tech3,  &tech4,  &tech5,  &tech6,  &tech7,  &tech8,
                                          &tech9,  &tech10, &tech11, &tech12, &tech13, &tech14, &tech15, &tech16,
                                          &tech17, &tech18, &tech19, &tech20, &tech21, &tech22, &tech23, &tech24,
                                          &tech25, &tech26, &tech27, &tech28, &tech29, &tech30, &tech31, &tech32});
}

Tech& Technologies::getTechbyId(int id) {
    Tech* const* const slot = rowOfSlot(techesArray, id);
    // Africa has no rule for this slot, so there the fallback is a technology that is never
    // available.
    return slot != nullptr ? **slot : *tech32;
}

// Sets the level without running effects. Slot 1 has none in either region's table, so nothing is
// lost.
void Technologies::setNewGameTeches() { tech1->setLevel(1); }

void Technologies::resetAllTeches() {
    for (Tech* const tech : techesArray)
        tech->reset();
}

void Technologies::genereAllTeches() {
    for (Tech* const tech : techesArray)
        tech->genereTech();
}

void Technologies::updateGraphAllTeches() {
    for (Tech* const tech : techesArray)
        tech->updateGraph();
}

void Technologies::saveAllTeches(SavedArrays& profileData) { profileData.techesArray = saveSlots(techesArray); }

// Each loaded slot also rebuilds its tile with hidden parts, so `updateGraphAllTeches` has to
// follow before the tiles show.
void Technologies::loadAllTeches(const SavedArrays& profileData) { loadSlots(techesArray, profileData.techesArray); }

int Technologies::getReqPointsByTechLevel() {
    return Village::isEast() ? eastThreshold(Village::techLevelNum) : africaThreshold(Village::techLevelNum);
}

void Technologies::checkTeches() {
    // The first threshold is the stored one, also when an event has raised the level since.
    while (Village::cultSumNum >= Village::pointsNeedtoTechLevel) {
        // Only the threshold is taken off and the rest counts towards the next level. If the sum
        // is 25 and the thresholds are 10 and then 12, two levels are gained and 3 remains.
        Village::cultSumNum -= Village::pointsNeedtoTechLevel;
        increase(Village::techLevelNum, 1);
        increase(Village::techPointsNum, 1);
        // Read after the level has risen, so it is the threshold of the new level. It must be
        // above zero for the loop to end.
        Village::pointsNeedtoTechLevel = getReqPointsByTechLevel();
    }
}

bool Technologies::checkAvailAction() { return anyAvailable(techesArray); }

void Technologies::research() {
    // Availability is checked again here, which also guarantees a point to spend, so the count
    // cannot fall below zero.
    if (selectedTech == nullptr || !selectedTech->isAvail())
        return;
    Tech& tech = *selectedTech;
    --Village::techPointsNum;
    techPointsUpdate();

    // The effects depend on the level owned before the purchase, so they run before it is raised.
    tech.effectFunc();
    tech.levelUp();

    // All tiles are redrawn, because the spent point may close other technologies and the new
    // level may open some.
    updateGraphAllTeches();
    // The texts are taken again now that the level has risen, so the desk describes the next
    // level.
    tech.setProps();
    tech.toolTipsUpdate();
    Village::updateAllMiniPanels();
    Village::updateAllTopPanels();
    // The selection itself stays, so that the next tap on the button buys the next level.
    hideSelectionFrames();
    Village::checkAnyAvailAction();

    if (Village::tutorialMode)
        Tutorial::hint9->setDisable(true);
    Tutorial::tutorialCheck(Tutorial::researchScreen);
    researchButton->setEnabled(tech.isAvail());
}
