/*
 * Opens the screens that lie over a running village and compares their texts and switches with the
 * state behind them. Where a test changes village figures directly, the screen has to be opened or
 * updated afterwards before its texts are read. Several tests play more than one game per launch,
 * so a screen must also follow a change of region.
 */
#include "flow/game_menu.h"
#include "flow/help_menu.h"
#include "flow/info_menu.h"
#include "flow/score_window.h"
#include "flow/victory_screen.h"
#include "shell/main_menu.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/check_button.h"
#include "ui/super_button.h"
#include "ui/super_text.h"
#include "village/village.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using GameScreens = GameTest;

// Switching the sound off silences that very tap, and switching it on makes the tap heard. The
// effect is counted before the music is touched, since another tap could add a second one.
TEST_F(GameScreens, TheOptionsSwitchSoundAndMusicAtOnce) {
    launch();
    startGame();
    game->frames(70);
    game->tap(*Village::gameMenuButton);
    const GameMenu& options = *MainMenu::gameMenu;
    WindowlessPlatform& device = game->device();

    device.effects.clear();
    game->tap(*options.soundCheck);
    game->tap(*options.musicCheck);
    EXPECT_TRUE(device.effects.empty());
    EXPECT_EQ(device.musicVolume, 0);

    // Closing and reopening the menu shows whether the boxes follow the settings and do not merely
    // start out checked.
    game->tapText(Strings::closeButtonString);
    game->tap(*Village::gameMenuButton);
    EXPECT_FALSE(options.soundCheck->checked() || options.musicCheck->checked());
    game->tap(*options.soundCheck);
    EXPECT_EQ(device.effects.size(), 1U);
    game->tap(*options.musicCheck);
    EXPECT_EQ(device.musicVolume, 1);
}

// The second region comes first, so the africa round also proves that the extra help is hidden
// again.
TEST_F(GameScreens, TheHelpTellsTheGoalOfTheRegionBeingPlayed) {
    launch();
    for (const int region : {Region::east, Region::africa}) {
        startGame(region);
        game->tap(*Village::helpMenuButton);
        EXPECT_TRUE(game->shows(region == Region::east ? Strings::help6String2 : Strings::help6String));
        EXPECT_EQ(MainMenu::helpMenu->helpAddon->onScreen(), region == Region::east);
        game->tap(*MainMenu::helpMenu->closeButton);
        EXPECT_TRUE(Village::woodPanel->onScreen());
        ScoreWindow::exit();
    }
}

// In the first region the year is 4100 minus the turn: turn 101 gives 3999 BC, and turn 4101 is
// year 1 of the next era. A round 4000 is written as "4 mil". The readout breaks its line, while
// the statistics put the same year on one.
TEST_F(GameScreens, TheStatisticsGiveTheYearInTheUnitOfTheReadout) {
    const struct {
        const char* language;
        int region, turn;
        const char *readout, *year;
    } cases[] = {{"es", Region::africa, 100, "4 mil \n años a.C.", ": 4 mil años a.C."},
                 {"es", Region::africa, 101, "3999\n años a.C.", ": 3999 años a.C."},
                 {"es", Region::africa, 4101, "1\n años d.C.", ": 1 años d.C."},
                 {"es", Region::east, 1, "6000\n años a.C.", ": 6000 años a.C."},
                 // A year, and not a count of years, so that any last digit agrees with it.
                 {"ru", Region::africa, 109, "3991\nг. до н.э.", ": 3991 г. до н.э."},
                 {"ru", Region::east, 1, "6000\nг. до н.э.", ": 6000 г. до н.э."}};
    std::string launched;
    for (const auto& [language, region, turn, readout, year] : cases) {
        // std::exchange returns the language of the previous case, so the game is launched again
        // only when it changes.
        if (std::exchange(launched, language) != language)
            launch(language);
        startGame(region);
        // The turn is set directly, so the readout and the statistics are both refreshed by hand
        // before they are read.
        Village::turnNum = turn;
        Village::yearUpdate();
        MainMenu::infoMenu->update();
        EXPECT_EQ(Village::yearNumText->text(), readout);
        EXPECT_THAT(MainMenu::infoMenu->infoDescTurns->text(), EndsWith(year));
        ScoreWindow::exit();
    }
}

// Only whole people eat: 10.9 counts as 10, and 10 * 1.25 gives the 12.5. The power modifier of
// 1.3 is told as the 30% above 1.
TEST_F(GameScreens, TheStatisticsCountWhatIsReallyEatenAndMade) {
    launch();
    startGame(Region::east, Difficulty::settler);
    Village::peopleNum = 10.9;
    Village::foodEatingBonus = 1.25;
    Village::cultModNum = 2;
    Village::powerModNum = 1.3;
    game->tap(*Village::infoopenButton);
    const InfoMenu& info = *MainMenu::infoMenu;
    EXPECT_THAT(info.infoDescFood->text(), HasSubstr("-12.5" + Strings::foodStatTitleTooltipString3 + "12.5" +
                                                     Strings::foodStatTitleTooltipString5 + "2.4"));
    EXPECT_THAT(info.infoDescCulture->text(), HasSubstr(Strings::peopleStatTitleTooltipString7 + "8.7\n"));
    EXPECT_THAT(info.infoDescPower->text(), EndsWith(Strings::powerStatTitleTooltipString4 + "30%"));
}

TEST_F(GameScreens, EveryTextFitsInEveryLanguage) {
    // Only texts on top are judged, because the village's own texts can still lie beneath the open
    // screen.
    const auto expectAllFit = [this] {
        for (const ShownText& shown : game->texts())
            EXPECT_FALSE(shown.onTop && (shown.overflows || shown.lacksGlyph)) << shown.text;
    };
    for (const char* language : {"es", "ru", "tr", "eu"}) {
        launch(language);
        for (const int region : {Region::africa, Region::east}) {
            startGame(region);
            // The buttons are tapped one after another without closing anything in between; the
            // single close after the loop clears the last menu.
            for (const Node* button : {Village::infoopenButton, Village::helpMenuButton, Village::gameMenuButton}) {
                game->tap(*button);
                expectAllFit();
            }
            game->tapText(Strings::closeButtonString);
            VictoryScreen::genere();
            expectAllFit();
            MainMenu::victoryScreen->hide();
            GameMenu::showScores();
            expectAllFit();
            ScoreWindow::exit();
        }
    }
}

} // namespace
