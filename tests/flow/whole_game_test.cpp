// The bot wins most games on Settler, but not all. A change in how often the platform's random source is drawn from
// deals it other games, and may call for another seed.
#include "flow/tutorial.h"
#include "flow/victory_screen.h"
#include "research/buildings.h"
#include "shell/main_menu.h"
#include "support/bot.h"
#include "support/game_test.h"
#include "support/launch.h"
#include "support/memory_storage.h"
#include "text/strings.h"
#include "village/village.h"

namespace {

using Outcome = Bot::Outcome;
using WholeGame = GameTest;

TEST_F(WholeGame, AfricaIsWonWithTheTutorialAndGoesOnEndlessly) {
    launch("ru");
    Bot bot(*game);
    bot.createGame({.region = Region::africa, .tutorial = true});
    ASSERT_EQ(bot.playToTheEnd(), Outcome::won);
    EXPECT_TRUE(game->shows(Strings::victoryDescString));
    EXPECT_TRUE(Tutorial::tutorialNewChar && Tutorial::tutorialNewAction && Tutorial::tutorialTreatHelp &&
                Tutorial::tutorialFirstTimeInTech && Tutorial::tutorialFirstTimeInEvol && Tutorial::tutorialTurn15Help);

    bot.goOnEndlessly();
    ASSERT_EQ(bot.playUntil(105), Outcome::playing);
    EXPECT_FALSE(Village::lost) << "a won game has no turn limit";
}

TEST_F(WholeGame, TheEastIsWonAcrossARelaunch) {
    launch("tr");
    Bot firstEvening(*game);
    firstEvening.createGame({.region = Region::east});
    ASSERT_EQ(firstEvening.playUntil(70), Outcome::playing);

    launch("eu");
    Bot secondEvening(*game);
    secondEvening.loadGame();
    EXPECT_EQ(Village::turnNum, 70);
    ASSERT_EQ(secondEvening.playToTheEnd(), Outcome::won);
    EXPECT_TRUE(game->shows(Strings::victory2DescString));
}

TEST_F(WholeGame, AnIdleTribeDiesOut) {
    launch();
    Bot bot(*game, Bot::Style::idle);
    bot.createGame({.region = Region::east, .difficulty = Difficulty::deity});
    ASSERT_EQ(bot.playToTheEnd(), Outcome::diedOut);
    EXPECT_TRUE(game->shows(Strings::lose1DescDialogString));

    game->tapDialogButton(0);
    EXPECT_FALSE(Village::inGame);
    EXPECT_TRUE(game->shows(Strings::playButtonString));
    EXPECT_EQ(game->dialogButtons(), 0);
}

TEST_F(WholeGame, TimeRunsOutAndALateWinBuildingWinsNothing) {
    launch();
    Bot dawdler(*game, Bot::Style::dawdling);
    dawdler.createGame({.region = Region::africa});
    ASSERT_EQ(dawdler.playToTheEnd(), Outcome::timedOut);
    EXPECT_EQ(Village::turnNum, 101);
    EXPECT_TRUE(game->shows(Strings::lose2DescDialogString));

    Bot latecomer(*game);
    latecomer.goOnEndlessly();
    latecomer.playUntil(115);
    ASSERT_GT(Buildings::build8->level(), 0);
    EXPECT_FALSE(Village::won);
    EXPECT_FALSE(MainMenu::victoryScreen->visible());
}

// The player of the tests above, in twenty games of each region on Settler. It now wins all 20 in Africa and 19 in
// the East, and about nineteen in twenty over other seeds; far fewer would mean that the rules have grown harsher.
TEST(WholeGames, APlainGreedyPlayerWinsMostGamesOnSettler) {
    constexpr unsigned games = 20;
    for (const int region : {Region::africa, Region::east}) {
        unsigned won = 0;
        for (unsigned seed = 1; seed <= games; ++seed) {
            MemoryStorage storage;
            RunningGame game(storage, {.seed = seed});
            reachMainMenu(game, "es");
            Bot bot(game);
            bot.createGame({.region = region});
            won += bot.playToTheEnd() == Outcome::won ? 1 : 0;
        }
        EXPECT_GE(won, games * 17 / 20) << "region " << region;
    }
}

} // namespace
