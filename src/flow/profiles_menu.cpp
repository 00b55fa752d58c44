#include "flow/profiles_menu.h"

#include "flow/menu_parts.h"
#include "flow/profile_panel.h"
#include "flow/save_format.h"
#include "flow/tutorial.h"
#include "platform/platform.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "shell/notice_banner.h"
#include "text/strings.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "village/evolution.h"
#include "village/map_manager.h"

#include <nlohmann/json.hpp>

ProfilesMenu::ProfilesMenu() {
    isNewGame = false;
    chosenSlot = nullptr;

    add<SuperImage>("profilesBackground", "CredsAndProfiles");
    addMenuTitle(*this, Strings::profileTitleString);
    addBackButton(*this, [this] { backToMainMenu(); });
    // The main menu's Play button falls between two rows' DELETE buttons, so that a double tap costs no game.
    for (std::size_t row = 0; row < panels.size(); ++row)
        panels[row] = &add<ProfilePanel>(40, 72 + 110 * static_cast<double>(row), row);
    hide();
}

void ProfilesMenu::show() {
    setVisible(true);
    for (ProfilePanel* panel : panels)
        panel->update();
    MainMenu::block->setVisible(false);
}

void ProfilesMenu::hide() { setVisible(false); }

void ProfilesMenu::backToMainMenu() {
    hide();
    MainMenu::show();
}

void ProfilesMenu::chooseSlot(std::size_t index) {
    chosenSlot = &MainMenu::profilesMenu->panels.at(index)->profileData;
    lastSaveFailed = gameStored = false;
}

void ProfilesMenu::save() {
    SavedArrays arrays;
    Technologies::saveAllTeches(arrays);
    Buildings::saveAllBuilds(arrays);
    Evolution::saveAllHumans(arrays);
    MapManager::saveAllObjects(arrays);
    Tutorial::saveAllHints(arrays);

    const bool failed = !chosenSlot->write(writeSaveData(arrays));
    // Not the message dialog: a turn that finds it open has no event. A failure is told at every turn, since quitting
    // then loses what was played, and a notice that stays after the trouble cleared would not be true.
    if (failed)
        MainMenu::noticeBanner->show(failureNotice());
    else if (chosenSlot->lostDamaged())
        MainMenu::noticeBanner->show(Notices::damagedNotKept);
    else if (chosenSlot->keptOther())
        MainMenu::noticeBanner->show(Notices::otherSaveKept);
    else if (lastSaveFailed)
        MainMenu::noticeBanner->setVisible(false);
    lastSaveFailed = failed;
    gameStored = gameStored || !failed;
}

// Each says only what is known: where the slot cannot be read, earlier turns of this game may well lie there, and
// where it holds something else, they lay there once, and may lie in a folder that was moved.
const std::string& ProfilesMenu::failureNotice() {
    if (platform().storage.heldElsewhere())
        return Notices::saveFailedInUse;
    if (!gameStored)
        return Notices::firstSaveFailed;
    switch (chosenSlot->keepsItsGame()) {
    case Record::Answer::yes:
        return Notices::saveFailed;
    case Record::Answer::unknown:
        return Notices::saveFailedUnreadable;
    case Record::Answer::no:
        break;
    }
    return Notices::lastSaveGone;
}
