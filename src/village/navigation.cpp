/*
 * Switches between the map and the screens by hiding everything first and then showing one target.
 * The map, its objects and the small panels hide and return together, while the bars are left
 * alone so that their buttons can still be tapped from another screen. Button highlights are kept
 * apart from visibility and are cleared and set by hand on each switch. Hiding covers the map as
 * well, so whatever is to be seen has to be shown after it.
 */
#include "flow/game_menu.h"
#include "flow/help_menu.h"
#include "flow/info_menu.h"
#include "flow/score_window.h"
#include "flow/tutorial.h"
#include "flow/victory_screen.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "village/evolution.h"
#include "village/map_manager.h"
#include "village/village.h"

namespace {

/// Selects the button and makes room for its view.
void switchTo(SuperButton& button) {
    Village::resetAllButtons();
    button.setYellow(true);
    Village::hideAllMenus();
}

void setMapVisible(bool visible) {
    Village::mapCont->setVisible(visible);
    Village::mapManager->setVisible(visible);
    Village::miniPanelsCont->setVisible(visible);
}

} // namespace

void Village::openSettlementMenu() {
    switchTo(*settlementButton);
    showMap();
}

void Village::openTechMenu() {
    switchTo(*techButton);
    Tutorial::tutorialCheck(Tutorial::researchScreen);
    // Both refreshes run before the screen is shown, so it does not appear with figures from the
    // last visit.
    MainMenu::technologies->updateAll();
    Technologies::updateGraphAllTeches();
    MainMenu::technologies->show();
    Tutorial::showTechHints();
    Tutorial::checkWindow(Tutorial::firstResearchVisit);
}

void Village::openBuildMenu() {
    switchTo(*buildButton);
    Tutorial::tutorialCheck(Tutorial::buildingScreen);
    MainMenu::buildings->updateAll();
    Buildings::updateGraphAllBuilds();
    MainMenu::buildings->show();
    Tutorial::showBuildHints();
    Tutorial::checkWindow(Tutorial::firstBuildingVisit);
}

void Village::openEvolMenu() {
    switchTo(*evolButton);
    Tutorial::tutorialCheck(Tutorial::evolutionScreen);
    MainMenu::evolution->updateAll();
    Evolution::updateGraphAllHumans();
    MainMenu::evolution->show();
    Tutorial::showEvolHints();
    Tutorial::checkWindow(Tutorial::firstEvolutionVisit);
}

void Village::openHelpMenu() {
    switchTo(*helpMenuButton);
    MainMenu::helpMenu->show();
}

void Village::openInfoMenu() {
    // The button in the top bar that opens this screen is not one of those highlighted, so none is
    // yellow while it is open.
    resetAllButtons();
    hideAllMenus();
    MainMenu::infoMenu->update();
    MainMenu::infoMenu->show();
}

void Village::openGameMenu() {
    // Puts the map behind the window. It hides the game menu too, so it has to run before the menu
    // is shown, and it turns the settlement button yellow, which the next two lines undo in favour
    // of the menu button.
    openSettlementMenu();
    settlementButton->setYellow(false);
    gameMenuButton->setYellow(true);
    MainMenu::blockScreenON();
    MainMenu::gameMenu->show();
}

// The dialog window and the victory screen are not touched here and stay open if they were.
void Village::hideAllMenus() {
    hideMap();
    MainMenu::technologies->hide();
    MainMenu::buildings->hide();
    MainMenu::evolution->hide();
    MainMenu::infoMenu->hide();
    MainMenu::gameMenu->hide();
    MainMenu::helpMenu->hide();
    MainMenu::scoreWindow->hide();
    Tutorial::hideTechHints();
    Tutorial::hideBuildHints();
    Tutorial::hideEvolHints();
}

void Village::showMap() {
    setMapVisible(true);
    Tutorial::showMiniPanelsHints();
    Tutorial::showTopLowPanelsHints();
}

void Village::hideMap() {
    setMapVisible(false);
    Tutorial::hideMiniPanelsHints();
    Tutorial::hideTopLowPanelsHints();
}

void Village::resetAllButtons() {
    for (SuperButton* button : {settlementButton, techButton, buildButton, evolButton, helpMenuButton, gameMenuButton})
        button->setYellow(false);
}

bool Village::isAnyMenuOpened() {
    return MainMenu::technologies->visible() || MainMenu::buildings->visible() || MainMenu::evolution->visible() ||
           MainMenu::infoMenu->visible() || MainMenu::helpMenu->visible() || isAnyBlackscrenedMenuOpened();
}

bool Village::isAnyBlackscrenedMenuOpened() {
    return MainMenu::gameMenu->visible() || MainMenu::scoreWindow->visible() || MainMenu::dialogWindow->visible() ||
           MainMenu::victoryScreen->visible();
}
