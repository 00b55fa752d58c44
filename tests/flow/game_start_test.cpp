/*
 * Loads, restarts and leaves games to check that a game takes its own state along and nothing from
 * the one before. Much of that state is static and shared by all games of a launch, so the tests
 * dirty it on purpose, start the next game and look for traces. The stored record and the random
 * seeds tell whether a start has saved or drawn anything.
 */
#include "events/event_manager.h"
#include "flow/slot_test.h"
#include "flow/tutorial.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_quad.h"
#include "village/map_manager.h"
#include "village/village.h"

using nlohmann::json;

namespace {

class GameStart : public SlotTest {
protected:
    void SetUp() override { launch(); }

    // The texts are copied, so they can be compared after the screen has changed.
    std::vector<std::string> screenTexts() {
        std::vector<std::string> texts;
        for (const ShownText& shown : game->texts())
            texts.push_back(shown.text);
        return texts;
    }

    /// The open event as it is told, and as its first choice turns out.
    std::vector<std::vector<std::string>> playEvent() {
        const std::vector<std::string> told = screenTexts();
        game->tapDialogButton(0);
        return {told, screenTexts()};
    }
};

TEST_F(GameStart, ALoadRepeatsTheTurnsEventWhateverWasPlayedInBetween) {
    startGame(Region::east, Difficulty::deity);
    // Makes an event due at the end of this very turn, so that there is one to repeat after the
    // load.
    EventManager::turnToNextEvent = 1;
    endTurn();
    ASSERT_GT(game->dialogButtons(), 0);
    const auto firstPlayed = playEvent();
    ScoreWindow::exit();

    // Another region, difficulty and experience overwrite the shared state; the load must bring
    // back the first game's values, among them an experience of 0.
    startGame(Region::africa, Difficulty::settler);
    EventManager::exp = 0.5;
    ScoreWindow::exit();
    game->frames(loadingFrames);

    loadGame();
    EXPECT_EQ(EventManager::exp, 0);
    EXPECT_EQ(playEvent(), firstPlayed);
    EXPECT_FALSE(Village::evolButton->visible());
}

// No frames are run after the load, so the loss has to be found while the tap is being handled.
TEST_F(GameStart, ALostGameIsCaughtByTheTapThatLoadsIt) {
    json saved = secondTurn();
    saved["peopleNum"] = 0;
    store(saved);
    loadGame();
    EXPECT_TRUE(Village::lost);
    EXPECT_TRUE(game->shows(Strings::loseTitleDialogString));
}

TEST_F(GameStart, ARestartKeepsTheChoicesTheSeedsTheMusicAndTheSlot) {
    startGame(Region::east, Difficulty::deity, true);
    closeDialogs();
    const std::vector<std::string> firstTurn = screenTexts();
    endTurn();
    closeDialogs();
    // The running tutorial is switched off, so the restart has to bring it back from the choice
    // made at the beginning.
    Village::tutorialMode = false;
    const json saved = stored();
    const std::pair seeds(Village::rndSeed, Village::rndSeed2);
    const auto tracks = game->device().tracks;

    game->tap(*Village::gameMenuButton);
    game->tapText(Strings::restartButtonString);
    EXPECT_TRUE(game->shows(Strings::startTitleDialogString));
    closeDialogs();
    EXPECT_EQ(screenTexts(), firstTurn) << "the tutorial's first hint too";
    EXPECT_EQ(Village::foodAtWoodModNum, 0.8);
    EXPECT_EQ(Technologies::tech1->level(), 1);
    EXPECT_EQ(std::pair(Village::rndSeed, Village::rndSeed2), seeds);
    // The wait gives a late change of music or a late save time to show; neither may happen.
    game->frames(loadingFrames);
    EXPECT_EQ(game->device().tracks, tracks);
    EXPECT_EQ(stored(), saved);
}

TEST_F(GameStart, NothingUnfinishedReachesTheNextGame) {
    // Both ways end in a new game on its first turn, so the same checks serve for both.
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"restart", [] { MainMenu::profilesMenu->restartGame(); }},
        {"exit, then a new game",
         [&] {
             ScoreWindow::exit();
             EXPECT_EQ(game->dialogButtons(), 0);
             game->frames(loadingFrames);
             startGame();
         }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        launch();
        startGame();
        // Leaves behind a turn about to end, clouds on the map, an open menu, one dialog on screen
        // and a second one waiting behind it.
        game->tap(*Village::endTurnButton);
        Buildings::showClouds(*MapManager::building1, {{0, 0}});
        game->tap(*Village::techButton);
        DialogWindow::base("open", "");
        DialogWindow::genere("waiting", 0, "", {{"on"}}, [] { ADD_FAILURE() << "the old game's dialog came up"; });
        EventManager::exp = 0.5;

        leave();
        EXPECT_FALSE(Village::isAnyMenuOpened());
        EXPECT_FALSE(MainMenu::block->visible());
        EXPECT_FALSE(Village::techButton->yellow());
        EXPECT_TRUE(Village::mapCont->onScreen());
        EXPECT_TRUE(MapManager::constractCloud1->children().empty());
        EXPECT_EQ(Village::powerModNum, 1);
        // A turn still pending from the old game would end within these frames, raising the turn
        // number and writing a record.
        game->frames(loadingFrames);
        EXPECT_EQ(Village::turnNum, 1);
        EXPECT_FALSE(storage.records.contains("Profile1"));

        // Closing a fresh dialog would bring up the next in line, so a leftover one would run its
        // callback and fail here.
        DialogWindow::base("new", "");
        closeDialogs();
        endTurn();
        EXPECT_EQ(Village::turnNum, 2);
        // Ending the turn has saved the game, and the next round expects to find no record.
        storage.records.clear();
    }
}

} // namespace
