// Which hints a situation calls for.
#include "flow/tutorial.h"

#include "events/event_manager.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "ui/hint.h"
#include "ui/super_button.h"
#include "village/village.h"

#include <algorithm>

namespace {

using T = Tutorial;

// Hides as well as shows, so every check gives a full answer and a hint left over from an earlier
// situation goes away.
void showIf(bool wanted, Hint* hint) {
    if (wanted)
        hint->show();
    else
        hint->hide();
}

// While one of these three blinks, the "add people" hints and the end-turn hint are held back, so
// the player is led to the blinking button first.
bool anyButtonBlinks() {
    return Village::techButton->splashed() || Village::buildButton->splashed() || Village::evolButton->splashed();
}

struct GuidedLand {
    Hint* addPeople;
    Hint* freePeople;
    int workers;
    /// Before its multiplier.
    int capacity;
};

// Built anew for each check, because the worker counts, the region and the wood's current hint can
// change between checks.
std::vector<GuidedLand> guidedLands() {
    Hint* addAtWood = T::hint01->complited() ? T::hint11 : T::hint01;
    std::vector<GuidedLand> lands = {
        {addAtWood, T::hint5, Village::workersAtWoodNum, Village::maxWorkersAtWoodNum},
        {T::hint12, T::hint6, Village::workersAtSavannaNum, Village::maxWorkersAtSavannaNum},
        {T::hint13, T::hint7, Village::workersAtMountNum, Village::maxWorkersAtMountNum},
    };
    // In the other region these two are never touched here; updateCoord disables them there.
    if (Village::isEast())
        lands.push_back({T::hint25, T::hint26, Village::workersAtDesertNum, Village::maxWorkersAtDesertNum});
    return lands;
}

// The hint hidden first is the one guidedLands leaves out: once hint01 is completed it goes, and
// hint11 stands for the wood from then on.
void checkWorkAreas() {
    // Of the wood's two hints only one is in use.
    (T::hint01->complited() ? T::hint01 : T::hint11)->hide();
    // Judged with one defender fewer, so that following a hint never raises the alarm.
    const bool noOneToSpare = EventManager::enemyRisk() >= EventManager::getHighThreat();
    // When hint20 is not showing although no one can be spared, both flags are false and all the
    // lands' hints go.
    const bool defend = noOneToSpare && T::hint20->showed();
    const bool work = !noOneToSpare && Village::workersAtCenterNum > 0 && !anyButtonBlinks();
    for (const GuidedLand& land : guidedLands()) {
        showIf(defend && land.workers > 0, land.freePeople);
        // With room for 5, a land with 4 workers keeps its hint and one with 5 loses it.
        showIf(work && land.capacity > land.workers, land.addPeople);
    }
}

void checkBottomButtons() {
    showIf(Village::techButton->splashed(), T::hint2);
    showIf(Village::buildButton->splashed(), T::hint10);
    showIf(Village::evolButton->splashed(), T::hint22);
    checkWorkAreas();
}

/// On a screen that sells something, the hints point at the tiles until a tap on one has shown the button's hint.
/// The first purchase disables that hint, and ends them all.
void guidePurchase(bool possible, const std::vector<Hint*>& tileHints, Hint* buttonHint) {
    const bool guiding = possible && !buttonHint->disable();
    // Read before the loop. The button's hint is never first shown here: it is only kept if it was
    // already showing, or hidden.
    const bool chosen = buttonHint->showed();
    for (Hint* hint : tileHints)
        showIf(guiding && !chosen, hint);
    showIf(guiding && chosen, buttonHint);
}

void checkResearchScreen() {
    // Must come before guidePurchase, which takes a showing hint9 to mean that a tile has been
    // chosen.
    if (Technologies::selectedTech != nullptr && !Technologies::selectedTech->isAvail())
        T::hint9->hide();
    std::vector<Hint*> tileHints = {T::hint8, T::hint14, T::hint15, T::hint16};
    if (Village::isEast())
        tileHints.push_back(T::hint24);
    guidePurchase(Village::techButton->splashed(), tileHints, T::hint9);
}

void checkEndOfTurn() {
    const auto workAreaHints = {T::hint01, T::hint11, T::hint12, T::hint13, T::hint25,
                                T::hint5,  T::hint6,  T::hint7,  T::hint26};
    const bool workLeft =
        std::any_of(workAreaHints.begin(), workAreaHints.end(), [](const Hint* hint) { return hint->showed(); });
    // The end-turn hint is the last resort, offered when no land hint shows and no button blinks.
    showIf(!workLeft && !anyButtonBlinks(), T::hint3);
}

} // namespace

void Tutorial::warningCheck(Warning warning) {
    if (warning == threatWarning) {
        // The statistics hint takes nearly the same spot.
        showIf(!hint28->showed() && EventManager::isHighThreat(), hint20);
        // The people warnings keep their state, as a threat check says nothing about them.
        return;
    }
    showIf(Village::peopleGrowNum < 0, hint19);
    // With 10 people, a food growth from 0 to 5 warns and 6 does not; a negative growth is not
    // this hint's case.
    showIf(Village::finalfoodGrowNum >= 0 && Village::finalfoodGrowNum <= Village::peopleNum * 0.5, hint17);
    const bool atLimit = Village::peopleNum >= Village::maxPeopleNum;
    showIf(atLimit, hint18);
    // May be asked at every check, since checkWindow opens this dialog once and only in the
    // tutorial.
    if (atLimit)
        checkWindow(populationLimit);
}

void Tutorial::tutorialCheck(Situation situation) {
    if (!Village::tutorialMode)
        return;
    switch (situation) {
    case workAreas:
        checkWorkAreas();
        break;
    case bottomButtons:
        checkBottomButtons();
        break;
    case researchScreen:
        checkResearchScreen();
        break;
    case buildingScreen:
        guidePurchase(Village::buildButton->splashed() && Buildings::buildButton->enabled(), {hint21}, hint4);
        break;
    case evolutionScreen:
        guidePurchase(Village::evolButton->splashed(), {hint27}, hint23);
        break;
    }
    // Comes after the switch because it reads which land hints are showing, and workAreas and
    // bottomButtons have just changed them.
    checkEndOfTurn();
}
