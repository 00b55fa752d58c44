/*
 * Brings a game to its first playable moment, whether it is new, loaded or restarted. All three
 * ways run `defaultSettings`, which drops the last game and resets the rules, and then
 * `updateSettings`, which rebuilds the map, the research and building screens and the panels from
 * the state. A load slips its saved fields and arrays in between the two, except for the map
 * objects, which must follow the redraw. The state lies in static members of the village classes,
 * so whatever the reset leaves alone carries over into the next game.
 */
#include "events/event_manager.h"
#include "flow/create_game_menu.h"
#include "flow/profiles_menu.h"
#include "flow/save_format.h"
#include "flow/save_slot.h"
#include "flow/tutorial.h"
#include "flow/victory_screen.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/assets.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/progress_bar_window.h"
#include "shell/sound_system.h"
#include "ui/dialog_window.h"
#include "village/const.h"
#include "village/evolution.h"
#include "village/map_manager.h"
#include "village/village.h"

namespace {

constexpr int gameStartMilestone = 4;

/// What a game that starts from its first turn gets, and a loaded one brings along.
void beginFirstTurn() {
    Technologies::setNewGameTeches();
    if (Village::isEast())
        Evolution::setBestEvolution();
    Tutorial::checkWindow(Tutorial::introduction);
}

} // namespace

void ProfilesMenu::checkStartGame() {
    // With no village drawn yet, this call only starts the loading and returns. `isNewGame` and
    // `chosenSlot` hold the choice for the call that follows, and `inGame` stays as it was.
    if (!MainMenu::villageDrawed) {
        ProgressBarWindow::show();
        Assets::initModule(Assets::Module::village);
        return;
    }
    if (isNewGame) {
        newGame();
    } else {
        hide();
        load(chosenSlot->saveData());
        // Set after `load` has returned. From here on a failed save is no longer told as the
        // game's first.
        gameStored = true;
    }
    Village::inGame = true;
}

void ProfilesMenu::newGame() {
    defaultSettings();
    updateSettings();
    Village::drawSeeds();
    beginFirstTurn();
    SoundSystem::changeMusicEvent();
    Preloader::milestoneCheck(gameStartMilestone, "New game");
    MainMenu::createGameMenu->hide();
}

void ProfilesMenu::load(const nlohmann::json& saveData) {
    const SavedArrays arrays = readSavedArrays(saveData);
    // The defaults go in before the saved fields and arrays, which they would otherwise overwrite.
    defaultSettings();
    applySavedFields(saveData);
    Technologies::loadAllTeches(arrays);
    Buildings::loadAllBuilds(arrays);
    Evolution::loadAllEvols(arrays);
    Tutorial::loadAllHints(arrays);
    updateSettings();
    // After the redraw, which hides every building.
    MapManager::loadAllObjects(arrays);
    SoundSystem::changeMusicEvent();

    // The turn was saved before its checks, so they bring the same dialogs and the same draws again.
    EventManager::turnsCheck();
    // Looked at anew before each step, since `turnsCheck` and `eventCheck` can each raise a
    // dialog. An open one holds back the event, and then the hints.
    if (!MainMenu::dialogWindow->visible())
        EventManager::eventCheck();
    // `updateSettings` asked this already, but the map objects and the turn's checks have come in
    // since.
    Village::checkAnyAvailAction();
    Preloader::milestoneCheck(gameStartMilestone, "Load game.");
    if (!MainMenu::dialogWindow->visible())
        Tutorial::showMainHints();
}

void ProfilesMenu::restartGame() {
    // Before the redraw, which draws the first hints only while the tutorial is on.
    Village::tutorialMode = Village::wasTutorialModeSelected;
    // Region and difficulty are not chosen anew here, so the reset works with those of the game
    // that was running.
    defaultSettings();
    updateSettings();
    beginFirstTurn();
    Preloader::milestoneCheck(gameStartMilestone, "Restart game.");
    Preloader::jsZentsend("Restart");
}

void ProfilesMenu::abandonGame() {
    DialogWindow::clearQueue();
    DialogWindow::dismiss();
    // `defaultSettings` calls this before `villageClassesInit`, so at the first start there is no
    // village to tidy up and only the dialogs are dropped.
    if (!MainMenu::villageInited)
        return;
    Village::cancelEndTurn();
    Buildings::removeClouds();
    MainMenu::victoryScreen->hide();
    Village::openSettlementMenu();
}

void ProfilesMenu::defaultSettings() {
    abandonGame();
    MainMenu::villageClassesInit();

    // The common values come first, then the East's, then those of one difficulty, so the later
    // call has the last word on a value they share. Any difficulty but settler and chieftain
    // counts as hard.
    Const::setSettings();
    if (Village::isEast())
        Const::setfEastSettings();
    if (Village::difficultID == Difficulty::settler)
        Const::setfEasySettings();
    else if (Village::difficultID == Difficulty::chieftain)
        Const::setfMedSettings();
    else
        Const::setfHardSettings();

    Technologies::resetAllTeches();
    Buildings::resetAllBuilds();
    Evolution::resetAllHumans();
    Tutorial::resetAllHints();
    MapManager::mapClear();
    Tutorial::showMainHints();
}

void ProfilesMenu::updateSettings() {
    MapManager::mapDraw();
    MainMenu::technologies->genereTeches();
    Technologies::genereAllTeches();
    MainMenu::buildings->genereBuilds();
    Buildings::genereAllBuilds();
    MainMenu::village->genereWorld();

    Village::allMiniPanelsVisibilityUpdate();
    Village::checkAllWorkers();
    Village::updateAllPanels();
    Village::buttonsConfig();
    Village::checkAnyAvailAction();
    MainMenu::village->show();

    Tutorial::updateCoord();
    EventManager::genereAllEvents();
}
