/*
 * Answers the widget kit's requests by passing them to the static parts of the game: Assets,
 * SoundSystem, MainMenu, Tutorial and EventManager. MainMenu::villageInited decides whether the
 * in-game parts may be involved when a dialog opens or closes.
 */
#include "shell/game_host.h"

#include "events/event_manager.h"
#include "flow/create_game_menu.h"
#include "flow/region_select_menu.h"
#include "flow/tutorial.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/assets.h"
#include "shell/main.h"
#include "shell/main_menu.h"
#include "shell/sound_system.h"
#include "village/evolution.h"

Texture GameHost::picture(const std::string& name, const std::string& atlas) { return Assets::getImage(name, atlas); }

bool GameHost::isHD() { return Main::isHD; }

void GameHost::playClick() { SoundSystem::playSound1(); }

TooltipFields GameHost::tooltipFields(TooltipKind kind) {
    // Both menus are dereferenced whatever the kind, so MainMenu must have made them before the
    // first tooltip is asked for.
    const CreateGameMenu& newGame = *MainMenu::createGameMenu;
    const RegionSelectMenu& regions = *MainMenu::regionSelectMenu;
    switch (kind) {
    case TooltipKind::difficulty:
        return {newGame.gameAddonTextTitle, newGame.gameAddonTextDesc, newGame.gameAddonTextReq};
    case TooltipKind::region:
        return {regions.regionAddonTextTitle, regions.regionAddonTextDesc, regions.regionAddonTextReq};
    case TooltipKind::technology:
        return {Technologies::techAddonTextTitle, Technologies::techAddonTextDesc, Technologies::techAddonTextReq};
    case TooltipKind::building:
        return {Buildings::buildAddonTextTitle, Buildings::buildAddonTextDesc, Buildings::buildAddonTextReq};
    case TooltipKind::evolution:
        // This kind leaves the switch for the return at the end, which gives the function a result
        // on every path.
        break;
    }
    return {Evolution::humanAddonTextTitle, Evolution::humanAddonTextDesc, Evolution::humanAddonTextReq};
}

void GameHost::checkLoss() { EventManager::isLost(); }

void GameHost::dialogOpening() {
    MainMenu::blockScreenON();
    // villageClassesInit sets up the hints, so before the first game start there are none to hide.
    if (MainMenu::villageInited)
        Tutorial::hideMainHints();
}

bool GameHost::dialogClosed() {
    if (!MainMenu::villageInited)
        return false;
    // The hints return first, and then checkExpEvent runs. Before the first game start neither
    // happens and the result is false.
    Tutorial::showMainHints();
    EventManager::checkExpEvent();
    return true;
}

void GameHost::releaseDimLayer() { MainMenu::blockScreenOFF(); }
