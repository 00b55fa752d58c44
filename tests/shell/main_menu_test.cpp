/*
 * Tests the main menu by taps and by what the device then shows or has recorded: the sound and
 * music switches, the links, and the captions in three languages. The switches are also changed
 * from the options panel inside a game, to see that the menu follows.
 */
#include "flow/game_menu.h"
#include "flow/promo_panel.h"
#include "flow/score_window.h"
#include "shell/main_menu.h"
#include "shell/sound_system.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/check_button.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "village/village.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

constexpr Point musicSwitch = {721, 31};
constexpr Point soundSwitch = {771, 31};

class MainMenuTest : public GameTest {
protected:
    /// The bar of a switch that is off runs through its middle.
    Color lookOf(Point place) {
        // The canvas holds the last picture drawn, so a new one is needed to see what a tap
        // changed.
        game->application().draw();
        return game->device().canvas().pixel(static_cast<int>(place.x), static_cast<int>(place.y));
    }
};

TEST_F(MainMenuTest, TheSwitchesClickFirstAndShowWhatTheOptionsPanelLeft) {
    launch();
    const std::pair on = {lookOf(musicSwitch), lookOf(soundSwitch)};
    game->device().effects.clear();
    game->tap(soundSwitch);
    game->tap(musicSwitch);
    // One click for two taps: the sound switch clicks before it silences the effects, and the
    // music switch, tapped after it, is no longer heard.
    EXPECT_THAT(game->device().effects, ElementsAre("soundClick2"));
    EXPECT_FALSE(SoundSystem::sounds() || SoundSystem::music());
    EXPECT_NE(lookOf(musicSwitch), on.first);
    EXPECT_NE(lookOf(soundSwitch), on.second);

    startGame();
    closeDialogs();
    game->tap(*Village::gameMenuButton);
    // The panel turns both back on, so the menu has to look as it did at first although its own
    // switches were not tapped again.
    game->tap(*MainMenu::gameMenu->soundCheck);
    game->tap(*MainMenu::gameMenu->musicCheck);
    ScoreWindow::exit();
    EXPECT_EQ(std::pair(lookOf(musicSwitch), lookOf(soundSwitch)), on);
}

TEST_F(MainMenuTest, EveryLinkCanBeReached) {
    launch();
    for (const Point place :
         std::initializer_list<Point>{{50, 40}, {520, 530}, {693, 390}, {641, 535}, {693, 535}, {745, 535}})
        game->tap(place);
    // In the order of the taps: the first three places share a link, and the other three have one
    // each.
    EXPECT_THAT(game->device().links, ElementsAre(PromoPanel::vdLink, PromoPanel::vdLink, PromoPanel::vdLink,
                                                  PromoPanel::fbLink, PromoPanel::twLink, PromoPanel::vkLink));
}

TEST_F(MainMenuTest, CaptionsAndTitlesTakeTheCapitalsOfTheChosenLanguage) {
    // Turkish dots the capital of its dotted i; the others have one i, whose capital is I.
    const std::map<std::string, std::vector<std::string>> shown = {
        {"tr", {"DİĞER\nOYUNLARIMIZ", "YAPIMCILAR", "BİZE KATILIN:", "EĞİTİM"}},
        {"es", {"CRÉDITOS", "SÍGUENOS:", "TUTORIAL"}},
        {"ru", {"АВТОРЫ", "ОБУЧЕНИЕ"}},
    };
    for (const auto& [language, captions] : shown) {
        SCOPED_TRACE(language);
        launch(language);
        // Puts a title and a description on the screen: the title is expected in capitals, the
        // description just as it is written.
        DialogWindow::base(Strings::tutorialTitleString, Strings::tutorialDescString);
        for (const std::string& caption : captions)
            EXPECT_THAT(game->texts(), Contains(Field(&ShownText::text, caption)));
        EXPECT_THAT(game->texts(), Contains(Field(&ShownText::text, Strings::tutorialDescString)));
    }
}

} // namespace
