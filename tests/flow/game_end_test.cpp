/*
 * Ends games by winning, leaving or restarting, and checks the score shown, the music, the stored
 * record and that the menus are left clear. Each test begins in a freshly started game on its
 * first turn, and helpers cover the way out and the state expected at the main menu.
 */
#include "flow/victory_screen.h"
#include "shell/main_menu.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/star.h"
#include "ui/super_button.h"
#include "ui/super_quad.h"
#include "village/village.h"

namespace {

class GameEnd : public GameTest {
protected:
    void SetUp() override {
        launch();
        startGame();
    }

    void askToLeave() {
        game->tap(*Village::gameMenuButton);
        game->tapText(Strings::exitButtonString);
    }

    void expectMainMenu() {
        EXPECT_FALSE(Village::inGame);
        EXPECT_FALSE(MainMenu::village->visible());
        EXPECT_FALSE(MainMenu::block->visible());
        EXPECT_FALSE(Village::isAnyMenuOpened());
        EXPECT_TRUE(game->shows(Strings::playButtonString));
    }
};

// The stars count from 0, so the third is lit and the fourth is not. A second call shows nothing,
// because the game is already marked as won.
TEST_F(GameEnd, AWinShowsItsScoreAndStarsOnce) {
    Village::turnNum = 85;
    VictoryScreen::genere();
    EXPECT_TRUE(game->shows(Strings::victoryScoreString + "3038"));
    const auto& stars = MainMenu::victoryScreen->stars;
    EXPECT_TRUE(stars[2]->on() && !stars[3]->on());
    EXPECT_TRUE(MainMenu::block->visible());

    // The link, unlike the other two choices, leaves the game as it is.
    game->tapText(Strings::continueButtonString);
    game->tapDialogButton(2);
    EXPECT_EQ(game->device().links.size(), 1U);
    EXPECT_TRUE(Village::won && Village::inGame && !Village::sandboxMode);
    EXPECT_FALSE(MainMenu::block->visible());

    VictoryScreen::genere();
    EXPECT_FALSE(MainMenu::victoryScreen->visible());
}

// The record from the last ended turn must stay the same to the letter.
TEST_F(GameEnd, LeavingAfterAWinSavesNothing) {
    endTurn();
    const std::string saved = storage.records.at("Profile1");
    VictoryScreen::genere();
    game->tapText(Strings::continueButtonString);
    game->tapDialogButton(1);
    expectMainMenu();
    EXPECT_EQ(storage.records.at("Profile1"), saved);
}

TEST_F(GameEnd, LeavingAsksFirstAndScoresNoTurns) {
    const std::string menuTrack = game->device().tracks.front();
    // Gives the village's music time to replace the menu's; the same wait after leaving lets it
    // change back.
    game->frames(70);
    askToLeave();
    // The second button declines, and the game must be playable again before the question is asked
    // once more.
    game->tapDialogButton(1);
    EXPECT_FALSE(Village::isAnyMenuOpened() || MainMenu::block->visible());
    EXPECT_TRUE(Village::settlementButton->yellow());

    askToLeave();
    game->tapDialogButton(0);
    EXPECT_TRUE(game->shows("8\n30\n0\n0\n0\n0\n100%"));
    // The total is 8 + 30 = 38, with nothing added for the turn.
    EXPECT_TRUE(game->shows(Strings::stringScoreString2 + "38"));
    EXPECT_TRUE(MainMenu::block->visible());
    EXPECT_NE(game->device().tracks.back(), menuTrack);
    game->tapText(Strings::exitButtonString);
    expectMainMenu();
    game->frames(70);
    EXPECT_EQ(game->device().tracks.back(), menuTrack);
}

// Ending a turn takes some frames. If the wait survived a restart or an exit, the turn would
// become 2 or a record would appear within the 60 frames.
TEST_F(GameEnd, APendingTurnDoesNotOutliveItsGame) {
    game->tap(*Village::endTurnButton);
    game->tap(*Village::gameMenuButton);
    game->tapText(Strings::restartButtonString);
    game->frames(60);
    EXPECT_EQ(Village::turnNum, 1);

    game->tap(*Village::endTurnButton);
    ASSERT_TRUE(Village::endTurnButton->gray());
    askToLeave();
    game->tapDialogButton(0);
    game->tapText(Strings::exitButtonString);
    game->frames(60);
    expectMainMenu();
    EXPECT_EQ(Village::turnNum, 1);
    EXPECT_FALSE(storage.records.contains("Profile1"));
}

} // namespace
