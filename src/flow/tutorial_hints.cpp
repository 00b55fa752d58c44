// The hints themselves: what each says, where it stands, which group it is seen with, and how it is saved.
#include "flow/tutorial.h"

#include "flow/saved_arrays.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/hint.h"
#include "village/evolution.h"
#include "village/village.h"

#include <optional>

namespace {

/// Hints that lie on one layer and become visible together.
enum class Group { workAreas, warnings, buttons, research, building, evolution };
/// The side of the bubble on which the arrow sits.
enum Arrow { sameArrow = 0, topRight, topLeft, bottomRight, bottomLeft };

// One row describes one hint completely. A new hint needs a row here, and one in regionalPlaces
// too if its spot depends on the region.
struct HintRule {
    // The address of the static pointer in Tutorial, not the hint itself: the table is a
    // compile-time constant, and initHints fills the pointer through it later.
    Hint** field;
    // Independent of the row's position: the second row has id 11.
    int id;
    const std::string* text;
    int size;
    Arrow arrow;
    Group group;
    /// Left out where the region decides.
    Point place = {};
    Color color = Colors::BLACK_COLOR;
};

using T = Tutorial;
constexpr Color red = Colors::RED_COLOR_TITLE;

/// Saved games rely on this order.
constexpr HintRule hintRules[] = {
    {&T::hint01, 1, &Strings::hint1, 12, bottomRight, Group::workAreas, {238, 120}},
    {&T::hint11, 11, &Strings::hint9, 11, topLeft, Group::workAreas},
    {&T::hint12, 12, &Strings::hint9, 11, topLeft, Group::workAreas},
    {&T::hint13, 13, &Strings::hint9, 11, topRight, Group::workAreas},
    {&T::hint25, 25, &Strings::hint9, 11, bottomRight, Group::workAreas},
    {&T::hint5, 5, &Strings::hint5, 11, topRight, Group::workAreas},
    {&T::hint6, 6, &Strings::hint5, 11, topRight, Group::workAreas},
    {&T::hint7, 7, &Strings::hint5, 11, topRight, Group::workAreas},
    {&T::hint26, 26, &Strings::hint5, 11, bottomRight, Group::workAreas},
    {&T::hint18, 18, &Strings::hint13, 11, topRight, Group::warnings, {141, 65}, red},
    {&T::hint17, 17, &Strings::hint12, 12, topRight, Group::warnings, {260, 65}},
    {&T::hint19, 19, &Strings::hint14, 14, topRight, Group::warnings, {260, 65}, red},
    {&T::hint20, 20, &Strings::hint15, 12, topRight, Group::warnings, {650, 65}, red},
    {&T::hint2, 2, &Strings::hint2, 11, bottomRight, Group::buttons, {35, 495}},
    {&T::hint10, 10, &Strings::hint8, 11, bottomRight, Group::buttons, {143, 495}},
    {&T::hint22, 22, &Strings::hint16, 11, bottomRight, Group::buttons, {250, 495}},
    {&T::hint3, 3, &Strings::hint3, 13, bottomRight, Group::buttons},
    // The statistics hint outlives the tutorial, like the warnings.
    {&T::hint28, 28, &Strings::hint19, 11, topRight, Group::warnings, {695, 65}},
    {&T::hint8, 8, &Strings::hint6, 12, topRight, Group::research},
    {&T::hint14, 14, &Strings::hint10, 12, topRight, Group::research},
    {&T::hint15, 15, &Strings::hint10, 12, topRight, Group::research},
    {&T::hint16, 16, &Strings::hint10, 12, topRight, Group::research},
    {&T::hint24, 24, &Strings::hint10, 12, topRight, Group::research},
    {&T::hint9, 9, &Strings::hint7, 11, bottomRight, Group::research, {660, 410}},
    {&T::hint21, 21, &Strings::hint6, 12, topRight, Group::building},
    {&T::hint4, 4, &Strings::hint4, 12, bottomRight, Group::building, {660, 414}},
    {&T::hint27, 27, &Strings::hint6, 12, topRight, Group::evolution, {190, 375}},
    {&T::hint23, 23, &Strings::hint17, 11, bottomRight, Group::evolution, {650, 410}},
};

// A spot with, optionally, an arrow of its own. Rows that give no arrow pass sameArrow on to
// updateCoords.
struct Place {
    double x;
    double y;
    Arrow arrow = sameArrow;
};

// Overrides the place a hint was made with. Hints without a row, such as hint9, keep the place
// from hintRules in every region.
struct RegionalPlaces {
    Hint** field;
    /// None for a hint that Africa has no use for.
    std::optional<Place> africa;
    // Used for every region other than Africa, and always present.
    Place east;
};

// The order is free here, unlike in hintRules, because each row is found by its field and never by
// its position.
constexpr RegionalPlaces regionalPlaces[] = {
    {&T::hint3, Place{630, 492, bottomRight}, {700, 492, bottomLeft}},
    {&T::hint01, Place{238, 120}, {507, 441}},
    {&T::hint11, Place{240, 213, topRight}, {507, 441, bottomRight}},
    {&T::hint12, Place{250, 428, topRight}, {557, 259, topLeft}},
    {&T::hint13, Place{5, 303, topLeft}, {16, 297, topLeft}},
    {&T::hint5, Place{341, 211, topRight}, {605, 441, bottomRight}},
    {&T::hint6, Place{341, 428}, {617, 259}},
    {&T::hint7, Place{57, 305}, {74, 297}},
    {&T::hint25, std::nullopt, {232, 441}},
    {&T::hint26, std::nullopt, {336, 441}},
    {&T::hint8, Place{89, 190}, {159, 132}},
    {&T::hint14, Place{207, 158}, {255, 169}},
    {&T::hint15, Place{398, 110}, {396, 130}},
    {&T::hint16, Place{590, 112}, {500, 116}},
    {&T::hint24, std::nullopt, {663, 120}},
    {&T::hint21, Place{50, 245}, {55, 200}},
};

// These layers must exist before initHints runs, as each hint is added to the layer of its group.
// Warnings and buttons share the interface layer, yet remain two groups because the warnings are
// also switched outside the tutorial.
Node& layerOf(Group group) {
    switch (group) {
    case Group::workAreas:
        return *Village::miniPanelsCont;
    case Group::research:
        return *Technologies::statsCont;
    case Group::building:
        return *Buildings::statsCont;
    case Group::evolution:
        return *Evolution::statsCont;
    default:
        return *Village::interfaceCont;
    }
}

/// Outside the tutorial only the warnings are switched.
void setVisible(Group group, bool visible) {
    if (!Village::tutorialMode && group != Group::warnings)
        return;
    // Follows the pointer of each hint in the group, so initHints must have run. It changes only
    // visibility; whether a hint is showing in the sense of showed() is left to the checks.
    for (const HintRule& rule : hintRules)
        if (rule.group == group)
            (*rule.field)->setVisible(visible);
}

/// A screen forgets its selection when it closes, so the hint at its button goes too.
void hideScreenHints(Group group, Hint& buttonHint) {
    // With the button's hint gone, guidePurchase starts the next visit at the tiles again instead
    // of at a button for which nothing is selected.
    if (Village::tutorialMode)
        buttonHint.hide();
    setVisible(group, false);
}

} // namespace

// Runs before everything else that touches a hint. The list is emptied first, so that its
// positions match the rows of hintRules even after a second call.
void Tutorial::initHints() {
    hintsArray.clear();
    for (const HintRule& rule : hintRules) {
        *rule.field =
            &layerOf(rule.group)
                 .add<Hint>(rule.id, *rule.text, rule.color, rule.size, rule.arrow, rule.place.x, rule.place.y);
        // The list and the static field point to the same hint, which was made inside its layer;
        // neither of them owns it through this pointer.
        hintsArray.push_back(*rule.field);
    }
}

// Reads the constant table instead of hintsArray, which is why it works before initHints. The
// result starts 1, 11, 12, 13, 25 and is not sorted.
std::vector<int> Tutorial::hintIds() {
    std::vector<int> ids;
    for (const HintRule& rule : hintRules)
        ids.push_back(rule.id);
    return ids;
}

// Needs the hints made and Village::terrType set, and has to run again when the region changes.
void Tutorial::updateCoord() {
    for (const RegionalPlaces& places : regionalPlaces) {
        // The first star gives the static pointer, the second the hint it points to.
        Hint& hint = **places.field;
        // Only Africa can yield an empty place, so just hint24, hint25 and hint26 reach the else
        // branch. As an example, hint12 goes to (250, 428) in Africa and to (557, 259) elsewhere.
        if (const std::optional<Place> place = Village::terrType == Region::africa ? places.africa : places.east)
            hint.updateCoords(place->x, place->y, place->arrow);
        else
            hint.setDisable(true);
    }
}

void Tutorial::resetAllHints() {
    for (Hint* hint : hintsArray)
        hint->reset();
}

void Tutorial::saveAllHints(SavedArrays& profileData) {
    // Emptied first, so that saving twice into the same profile replaces the entries instead of
    // appending to them.
    profileData.hintsArray.clear();
    for (const Hint* hint : hintsArray)
        profileData.hintsArray.push_back(hint->savedData());
}

// Entries are matched by position alone: the third one goes to hint12. That is why rows of
// hintRules must not be reordered. A profile with fewer entries leaves the remaining hints as they
// are, and an empty one changes nothing.
void Tutorial::loadAllHints(const SavedArrays& profileData) {
    // With more entries than hints, at() throws std::out_of_range instead of writing past the
    // list.
    for (std::size_t index = 0; index < profileData.hintsArray.size(); ++index)
        hintsArray.at(index)->setSavedData(profileData.hintsArray[index]);
}

// Each half tests for an open menu itself, so this may be called while one is open and then does
// nothing.
void Tutorial::showMainHints() {
    showMiniPanelsHints();
    showTopLowPanelsHints();
}

void Tutorial::hideMainHints() {
    hideMiniPanelsHints();
    hideTopLowPanelsHints();
}

void Tutorial::showMiniPanelsHints() {
    if (!Village::isAnyMenuOpened())
        setVisible(Group::workAreas, true);
}

// Hiding has no test for open menus, since an opening menu is a time when the hints must be able
// to go.
void Tutorial::hideMiniPanelsHints() { setVisible(Group::workAreas, false); }

void Tutorial::showTopLowPanelsHints() {
    if (Village::isAnyMenuOpened())
        return;
    setVisible(Group::warnings, true);
    setVisible(Group::buttons, true);
}

// After the tutorial the first call still works, while setVisible ignores the second.
void Tutorial::hideTopLowPanelsHints() {
    setVisible(Group::warnings, false);
    setVisible(Group::buttons, false);
}

// The screen groups do not ask isAnyMenuOpened, unlike the panel groups: they belong to the menu
// that is open.
void Tutorial::showTechHints() { setVisible(Group::research, true); }
// The button's hint is dereferenced even outside the tutorial, so it must have been made by then.
void Tutorial::hideTechHints() { hideScreenHints(Group::research, *hint9); }
void Tutorial::showBuildHints() { setVisible(Group::building, true); }
void Tutorial::hideBuildHints() { hideScreenHints(Group::building, *hint4); }
void Tutorial::showEvolHints() { setVisible(Group::evolution, true); }
void Tutorial::hideEvolHints() { hideScreenHints(Group::evolution, *hint23); }
