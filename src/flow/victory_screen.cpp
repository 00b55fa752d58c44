/*
 * Declares the win and shows it in a window with a text, the score and up to five stars. The
 * constructor builds the window once and leaves it hidden; genere then fills it with the result
 * and calls show. Showing blocks the screen behind the window and hiding frees it, so the two have
 * to stay paired. The continue button closes the window and passes control to the score window.
 */
#include "flow/victory_screen.h"

#include "flow/score_window.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/star.h"
#include "ui/super_button.h"
#include "ui/super_text.h"
#include "village/village.h"

VictoryScreen::VictoryScreen() {
    // Centred on the screen, from where the main menu puts this window.
    auto& window = add<SuperSprite>(-52, 26);
    window.add<SuperImage>("winBack", "OtherMenu2Atlas");
    window.add<SuperText>(Strings::victoryTitleString, Colors::GREEN_COLOR_TITLE, 40, 25, TextStyle::Color, 480, 30);
    descText = &window.add<SuperText>("", Colors::BLACK_COLOR, 36, 258, TextStyle::Main, 488, 94,
                                      TextOptions{.spacing = 0, .size = 14});
    scoreText = &window.add<SuperText>("", Colors::GREEN_COLOR_TITLE, 146, 360, TextStyle::Big, 268, 24);
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index] = &window.add<Star>(155 + 52.0 * static_cast<double>(index), 394);
    continueButton = &window.add<SuperButton>(Strings::continueButtonString, 239, 448, [this] {
        hide();
        ScoreWindow::sandBoxShow();
    });
    setVisible(false);
}

void VictoryScreen::genere() {
    if (Village::sandboxMode || Village::won || Village::lost)
        return;
    Preloader::milestoneCheck(8);
    // Set before the window opens, so a second call stops at the test above and cannot count the
    // win twice.
    Village::won = true;
    SoundSystem::soundPlay(SoundSystem::cheering);

    VictoryScreen& screen = *MainMenu::victoryScreen;
    const int total = MainMenu::scoreWindow->getScores(ScoreWindow::winning).total;
    int starsLeft = starsFor(total, Village::terrType);
    // Counts down past zero: with 3 stars the values tested are 3, 2, 1, 0 and -1, so the first
    // three light up and the others are switched off.
    for (Star* star : screen.stars)
        star->setOn(starsLeft-- > 0);
    screen.descText->setText(Village::terrType == Region::africa ? Strings::victoryDescString
                                                                 : Strings::victory2DescString);
    screen.scoreText->setText(Strings::victoryScoreString + std::to_string(total));
    // If the village is hidden, the win stands but no window opens; the texts are already set for
    // a later show().
    show();
}

void VictoryScreen::show() {
    if (!MainMenu::village->visible())
        return;
    MainMenu::victoryScreen->setVisible(true);
    MainMenu::blockScreenON();
}

void VictoryScreen::hide() {
    setVisible(false);
    MainMenu::blockScreenOFF();
}
