/*
 * Gathers the state of the running game into a score and shows it in a window that is built once,
 * hidden, and filled anew each time it is opened. The close button leads to exit, which abandons
 * the game and brings back the main menu. A separate dialog offers to play on in the endless mode
 * or to leave by the same exit.
 */
#include "flow/score_window.h"

#include "flow/profiles_menu.h"
#include "flow/promo_panel.h"
#include "research/buildings.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

namespace {

// Gives six lines of points and a seventh with the difficulty as a percentage, where a factor of
// 1.5 reads 150%. The order has to match the rows of the label text, which is a separate string.
std::string numberColumn(const Scores& scores) {
    std::string column;
    for (const int part :
         {scores.people, scores.technologies, scores.buildings, scores.evolution, scores.resources, scores.turns})
        column += std::to_string(part) + "\n";
    return column + std::to_string(whole(scores.difficultyFactor * 100)) + "%";
}

} // namespace

ScoreWindow::ScoreWindow() {
    // Centred on the screen, from where the main menu puts this window.
    auto& window = add<SuperSprite>(-84, 30);
    window.add<SuperImage>("scoresBack", "OtherMenu2Atlas");
    window.add<SuperText>(Strings::titleScoreString, Colors::GREEN_COLOR_TITLE, 37, 25, TextStyle::Color, 340, 30);
    // Labels and numbers share these options, as well as their top and height, so that each number
    // stands level with its label.
    constexpr TextOptions rows = {.centred = false, .spacing = 2, .size = 13};
    labelsText = &window.add<SuperText>("", Colors::BLACK_COLOR, 66, 80, TextStyle::Main, 210, 134, rows);
    numbersText = &window.add<SuperText>("", Colors::BLACK_COLOR, 278, 80, TextStyle::Main, 80, 134, rows);
    totalText = &window.add<SuperText>("", Colors::BLACK_COLOR, 57, 232, TextStyle::Big, 300, 24);
    closeButton = &window.add<SuperButton>("", 166, 269, Callback());
    setVisible(false);
}

// Works on the live values and changes nothing, so it can be called without opening the window.
// Only winning counts the turns left; with leaving they give 0.
Scores ScoreWindow::getScores(ExitMode exitMode) const {
    return scoresOf({
        .region = Village::terrType,
        .difficulty = Village::difficultID,
        .people = Village::peopleNum,
        .techLevel = Village::techLevelNum,
        .buildingLevels = Buildings::getBuildedCount(),
        .evolutionLevel = Village::correntEvolveLevel,
        .yields = Village::finalfoodAtWoodNum + Village::finalfoodAtSavannaNum + Village::finalfoodAtRiverNum +
                  Village::finalfoodAtPlantNum + Village::finalprodAtMountNum + Village::finalcultAtDesertNum,
        .turn = Village::turnNum,
        .won = exitMode == winning,
    });
}

void ScoreWindow::generateScoreWindow(ExitMode exitMode) {
    const Scores scores = getScores(exitMode);
    labelsText->setText(Village::terrType == Region::africa ? Strings::stringScoreString : Strings::stringScore2String);
    numbersText->setText(numberColumn(scores));
    totalText->setText(Strings::stringScoreString2 + std::to_string(scores.total));
    closeButton->setText(Strings::exitButtonString);
    // A static function, so the button needs no pointer to this window.
    closeButton->setFunc(exit);
    setVisible(true);
    MainMenu::blockScreenON();
}

void ScoreWindow::hide() { setVisible(false); }

void ScoreWindow::exit() {
    ProfilesMenu::abandonGame();
    MainMenu::village->hide();
    MainMenu::blockScreenOFF();
    MainMenu::show();
    SoundSystem::changeMusicEvent();
    Village::inGame = false;
}

void ScoreWindow::sandBoxShow() {
    Preloader::milestoneCheck(0, "SandBox: showed.");
    DialogWindow::genere(Strings::sandBoxWindowTitleString, Colors::GREEN_COLOR_TITLE, Strings::sandBoxDescString,
                         {{Strings::continueButtonString, sandBoxOn},
                          {Strings::exitButtonString, exit},
                          {Strings::hint18, PromoPanel::ostrakaiLinkSandBox}});
}

// Sets only the flag: the game in progress is neither left nor reset, and goes on from where it
// stands.
void ScoreWindow::sandBoxOn() { Village::sandboxMode = true; }
