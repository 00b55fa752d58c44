/*
 * Runs one launch of the game at a time for a test, from the flags to the end of a turn. Game time
 * passes only with frames, so each wait is a number of frames or a loop over them.
 */
#include "support/game_test.h"

#include "flow/profiles_menu.h"
#include "shell/main_menu.h"
#include "support/launch.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "village/village.h"

void GameTest::launch(const std::string& language, const WindowlessPlatform::Options& options) {
    quit();
    reachMainMenu(game.emplace(storage, options), language);
}

void GameTest::startGame(int region, int difficulty, bool tutorial) {
    Village::terrType = region;
    Village::difficultID = difficulty;
    Village::tribeName.clear();
    Village::tutorialMode = Village::wasTutorialModeSelected = tutorial;
    MainMenu::hide();
    ProfilesMenu::chooseSlot(0);
    ProfilesMenu::isNewGame = true;
    MainMenu::profilesMenu->checkStartGame();
    game->frames(loadingFrames);
}

void GameTest::endTurn() {
    game->tap(*Village::endTurnButton);
    while (Village::endTurnButton->gray())
        game->frames(1);
}

void GameTest::closeDialogs() {
    while (game->dialogButtons() > 0)
        game->tapDialogButton(0);
}

void GameTest::quit() {
    if (!game)
        return;
    // The warnings live in the device, so they must be read before the reset destroys it.
    for (const std::string& warning : game->device().warnings)
        ADD_FAILURE() << "the game warned: " << warning;
    game.reset();
}
