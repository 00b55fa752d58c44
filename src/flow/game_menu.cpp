/*
 * Runs the options window of a game in progress: sound, music, restart and exit. The check boxes
 * hold no setting of their own; they copy SoundSystem when the window opens and after each switch.
 * Restart and exit hide the window first, which also lifts the screen block, and exit then asks
 * before going to the scores.
 */
#include "flow/game_menu.h"

#include "flow/profiles_menu.h"
#include "flow/promo_panel.h"
#include "flow/score_window.h"
#include "flow/tutorial.h"
#include "shell/main_menu.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/check_button.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

GameMenu::GameMenu() {
    // Centred on the screen, from where the main menu puts this window.
    auto& panel = add<SuperSprite>(-46, 0);
    panel.add<SuperImage>("optionlBackgroundPic", "OtherMenu1Atlas");
    panel.add<SuperText>(Strings::soundMiscString, Colors::BLACK_COLOR, 86, 87, TextStyle::Big, 130, 24);
    soundCheck = &panel.add<CheckButton>(218, 78, [this] { soundSwitch(); });
    panel.add<SuperText>(Strings::musicMiscString, Colors::BLACK_COLOR, 86, 139, TextStyle::Big, 130, 24);
    musicCheck = &panel.add<CheckButton>(218, 130, [this] { musicSwitch(); });
    panel.add<SuperButton>(Strings::restartButtonString, 58, 196, [this] { restart(); });
    panel.add<SuperButton>(Strings::exitButtonString, 160, 196, [this] { exit(); });
    panel.add<SuperButton>(Strings::mmButton2, 58, 256, PromoPanel::MMostrakaiLink);
    panel.add<SuperButton>(Strings::closeButtonString, 160, 256, [this] { close(); });
    // Not hide(), which would also reach into MainMenu while the menu is still being built.
    setVisible(false);
}

void GameMenu::show() {
    setVisible(true);
    // Read anew at each opening, so a setting changed elsewhere in the meantime is shown
    // correctly.
    soundCheck->setChecked(SoundSystem::sounds());
    musicCheck->setChecked(SoundSystem::music());
    Tutorial::hideMainHints();
}

void GameMenu::hide() {
    setVisible(false);
    MainMenu::blockScreenOFF();
}

// The box still shows the old state here, so its opposite is the wish. The mark is then set from
// what SoundSystem reports, not from what was asked: a cleared box asks for sounds and is marked
// only if they are on.
void GameMenu::soundSwitch() {
    SoundSystem::setSounds(!soundCheck->checked());
    soundCheck->setChecked(SoundSystem::sounds());
}

void GameMenu::musicSwitch() {
    SoundSystem::setMusic(!musicCheck->checked());
    musicCheck->setChecked(SoundSystem::music());
}

void GameMenu::restart() {
    hide();
    MainMenu::profilesMenu->restartGame();
}

void GameMenu::exit() {
    hide();
    // Both answers are passed without an object, so showScores and cancelExit have to be static.
    DialogWindow::genere(
        Strings::exitTitleDialogString, Colors::GREEN_COLOR_TITLE, Strings::exitWindowsTextDesc,
        {{Strings::tutorialYesButtonString, showScores}, {Strings::tutorialNoButtonString, cancelExit}});
}

void GameMenu::close() { Village::openSettlementMenu(); }

void GameMenu::showScores() { MainMenu::scoreWindow->generateScoreWindow(ScoreWindow::leaving); }

// Refusing to leave takes the same way back as the close button.
void GameMenu::cancelExit() { Village::openSettlementMenu(); }
