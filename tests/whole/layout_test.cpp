/*
 * Walks the game through its menus, upgrades, tutorial, whole games and events in one language per
 * run, while a shared proofreader checks the texts on the way. The hook that `start` sets reads
 * the screen before a tap, so a screen that no tap follows needs its own call to `read`. The visit
 * methods carry on from whatever screen the previous step left, so their order in the test
 * matters. What the reader has seen adds up over all the launches, and the closing check on unseen
 * keys depends on that.
 */
#include "events/event_state.h"
#include "flow/save_format.h"
#include "flow/tutorial.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "shell/notice_banner.h"
#include "shell/preloader.h"
#include "shell/progress_bar_window.h"
#include "support/bot.h"
#include "support/event_seeds.h"
#include "support/game_test.h"
#include "support/late_game.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/hint.h"
#include "ui/super_button.h"
#include "village/const.h"
#include "village/evolution.h"
#include "village/village.h"
#include "whole/proofreader.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

constexpr PixelSize standardScreen = {800, 600};
// The same 4:3 shape as the standard screen, 2.56 times as large each way: 2048 / 800 = 1536 / 600
// = 2.56.
constexpr PixelSize sharpScreen = {2048, 1536};

/// Takes a proofreader through every screen, tooltip and dialog of one language.
class Layout : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Leaves at most one record, in Profile1; an empty string means a launch with nothing saved.
    void start(const std::string& record, PixelSize screen = standardScreen) {
        quit();
        storage.records.clear();
        if (!record.empty())
            storage.records["Profile1"] = record;
        launch(GetParam(), {.screen = screen});
        // The hook belongs to one running game, so it has to be set again after each launch.
        reader.watch(*game);
    }

    void tapEveryDescription(const Node& screen) {
        std::vector<const Node*> described;
        // Nodes are gathered first and tapped afterwards, so that a tap which changes the tree
        // cannot disturb the walk. The pointers must stay valid through all the taps. Buttons and
        // hints are left out because tapping them would do more than describe something.
        screen.visitVisible({}, [&described](const Node& node, const Placement& /*placement*/) {
            if (node.takesTaps() && dynamic_cast<const SuperButton*>(&node) == nullptr &&
                dynamic_cast<const Hint*>(&node) == nullptr)
                described.push_back(&node);
        });
        for (const Node* node : described)
            game->tap(*node);
        // Each tap in the loop reads what the one before it brought up; only the last result is
        // still unread here.
        reader.read(*game);
    }

    void visitMenus();
    void visitGameScreens();
    void visitUpgrades();
    void visitHintsAndLessons();
    void playWholeGames(int region);
    void meetEveryEvent();

    Proofreader reader;
};

void Layout::visitMenus() {
    game->tapText(Strings::creditsButtonString);
    game->tapText(Strings::backButtonString);
    game->tapText(Strings::playButtonString);
    game->tapText(Strings::creatButtonString);
    for (const std::string& region : {Strings::regionTitle1String, Strings::regionTitle2String}) {
        tapEveryDescription(*MainMenu::mainCont);
        game->tapText(region);
        tapEveryDescription(*MainMenu::mainCont);
        // Twelve wide characters put the name field to the test; they are read when the back
        // button is tapped.
        game->type("部落部落部落部落部落部落");
        game->tapText(Strings::backButtonString);
    }
    game->tapText(Strings::backButtonString);
    game->tapText(Strings::backButtonString);
    // Profile2 is made unreadable only while the list of games is opened and read, then the
    // storage is restored.
    storage.unreadable.insert("Profile2");
    game->tapText(Strings::playButtonString);
    reader.read(*game);
    game->tapText(Strings::backButtonString);
    storage.unreadable.clear();
    // Drops just the warnings that the unreadable record provokes; any others stay in the device's
    // list.
    std::erase_if(game->device().warnings,
                  [](const std::string& warning) { return warning.starts_with("the record"); });
    // The notices are put up directly, so none of the storage failures behind them has to be
    // staged.
    for (const std::string& notice :
         {Notices::saveFailed, Notices::firstSaveFailed, Notices::lastSaveGone, Notices::saveFailedInUse,
          Notices::saveFailedUnreadable, Notices::otherSaveKept, Notices::damagedNotKept, Notices::storageRefused,
          Notices::otherKeptNotDeleted, Notices::deleteFailed}) {
        MainMenu::noticeBanner->show(notice);
        reader.read(*game);
    }
    MainMenu::noticeBanner->setVisible(false);
    ProgressBarWindow::show();
    reader.read(*game);
    ProgressBarWindow::hide();
}

void Layout::visitGameScreens() {
    closeDialogs();
    for (const SuperButton* tab : {Village::techButton, Village::buildButton, Village::evolButton,
                                   Village::helpMenuButton, Village::infoopenButton, Village::settlementButton}) {
        if (!tab->visible())
            continue;
        game->tap(*tab);
        // A dialog opened by the tab would otherwise lie over the nodes that are tapped next.
        closeDialogs();
        tapEveryDescription(*MainMenu::mainCont);
    }
    game->back();
    game->tapText(Strings::tutorialNoButtonString);
    game->tap(*Village::endTurnButton);
    // Leaves the game by its menu. The exit button is tapped again after the dialog's first
    // button, so it must still be there after that answer. The test relies on ending up where the
    // play button can be tapped.
    game->tap(*Village::gameMenuButton);
    game->tapText(Strings::exitButtonString);
    game->tapDialogButton(0);
    game->tapText(Strings::exitButtonString);
}

void Layout::visitUpgrades() {
    // Taps each tile as it looks at levels 0, 1 and 12, whatever its own level. A tile at level 3
    // goes to 0 and back to 3, then to 1 and back, then to 12 and back. `setProps` comes before
    // the visibility check because that check should see the tile as the borrowed level makes it.
    const auto tapAtLevels = [this](const SuperButton& tab, const auto& tiles) {
        game->tap(tab);
        for (const int level : {0, 1, 12}) {
            for (auto* const tile : tiles) {
                const int ownLevel = tile->level();
                tile->setLevel(level);
                tile->setProps();
                if (tile->visible())
                    game->tap(*tile);
                tile->setLevel(ownLevel);
            }
        }
    };
    closeDialogs();
    tapAtLevels(*Village::techButton, Technologies::techesArray);
    tapAtLevels(*Village::buildButton, Buildings::buildsArray);
    // This tap also has the hook read what the last tile brought up.
    game->tap(*Village::settlementButton);
}

void Layout::visitHintsAndLessons() {
    closeDialogs();
    // Counts through the enum's values, so a lesson placed outside these two ends would not be
    // visited.
    for (int lesson = Tutorial::introduction; lesson <= Tutorial::populationLimit; ++lesson) {
        Tutorial::checkWindow(static_cast<Tutorial::Lesson>(lesson));
        closeDialogs();
    }
    for (Hint* hint : Tutorial::hintsArray) {
        // Clears what earlier rounds did to the hints, this one included, before it is forced onto
        // each tab.
        for (Hint* other : Tutorial::hintsArray)
            other->reset();
        // Whichever screen it belongs to.
        for (const SuperButton* tab :
             {Village::settlementButton, Village::techButton, Village::buildButton, Village::evolButton}) {
            if (!tab->visible())
                continue;
            game->tap(*tab);
            closeDialogs();
            hint->setVisible(true);
            hint->show();
            // No tap comes between showing and hiding, so the hook would miss the hint.
            reader.read(*game);
            hint->hide();
        }
    }
}

void Layout::playWholeGames(int region) {
    for (const Bot::Style style : {Bot::Style::winning, Bot::Style::dawdling, Bot::Style::idle}) {
        start("");
        // The rate prompt has other words for someone who knows an earlier version.
        if (style == Bot::Style::dawdling)
            Preloader::statProfileObject->set("dontShowVersion", "V.1.0");
        Bot bot(*game, style);
        bot.createGame({.region = region, .tutorial = true});
        // Endless play needs a surviving people, so it is skipped after a game that died out.
        if (bot.playToTheEnd() != Bot::Outcome::diedOut)
            bot.goOnEndlessly();
        reader.read(*game);
    }
}

void Layout::meetEveryEvent() {
    closeDialogs();
    // Taken once and applied before each event, so that the effects of one event do not build up
    // in the next.
    const nlohmann::json state = writeSaveData({});
    for (int id = 1; id <= 28; ++id) {
        // The seed picks people, room, dynasty and answer together. Seed 14 gives 987654 people
        // (14 / 4 % 4 = 3), no spare room (14 % 7 = 0), dynasty 99 (14 % 3 = 2) and, among three
        // buttons, the last (14 % 3 = 2). Pairs of people and dynasty repeat after 48 seeds, so
        // 120 cover them all.
        for (int seed = 1; seed <= 120; ++seed) {
            applySavedFields(state);
            // From a camp to a vast tribe, whose numbers are the longest.
            Village::peopleNum = Village::workersAtCenterNum = std::array{3, 40, 900, 987654}[seed / 4 % 4];
            Village::maxPeopleNum = whole(Village::peopleNum * (seed % 7 == 0 ? 1 : 10));
            Village::turnNum = seed;
            // The widest numeral of a dynasty, the first dynasty, and a count past the numerals.
            EventState::dynastyNum = std::array{17, 0, 99}[seed % 3];
            Village::updateAllPanels();
            raiseEvent(id, seed * 7, seed * 5);
            // The event must have opened a dialog with at least one button, or the remainder would
            // divide by zero.
            game->tapDialogButton(seed % game->dialogButtons());
            // Follow-up dialogs are answered with their first button. A lost game ends the loop
            // early, so a dialog may still be open for `dismiss` to clear.
            while (game->dialogButtons() > 0 && !Village::lost)
                game->tapDialogButton(0);
            DialogWindow::dismiss();
        }
    }
    // The turns played afterwards start from the loaded village, not from what the last event
    // left.
    applySavedFields(state);
}

TEST_P(Layout, NoTextOverflowsOverlapsOrLacksAGlyph) {
    for (const int region : {Region::africa, Region::east}) {
        quit();
        // Made once for each region, after the fixture's own game is closed, and loaded afresh by
        // each later `start`.
        const std::string lateGame = recordOfTurn(region, 130);
        playWholeGames(region);

        for (const PixelSize screen : {standardScreen, sharpScreen}) {
            start("", screen);
            visitMenus();
            Bot(*game).createGame({.region = region, .difficulty = Difficulty::deity, .tutorial = true});
            visitHintsAndLessons();
            visitGameScreens();

            start(lateGame, screen);
            Bot(*game).loadGame();
            visitUpgrades();
            visitGameScreens();
        }

        start(lateGame);
        Bot(*game).loadGame();
        meetEveryEvent();
        endureTurns(*game, 300);
        // Jumps to this turn and plays one more, so that the screens are visited just past it.
        Village::turnNum = Const::END_BC1_TURN;
        endureTurns(*game, 1);
        visitGameScreens();
        game->tapText(Strings::playButtonString);
        reader.read(*game);
    }
    // No screen shows these two, so everything else has been read.
    EXPECT_THAT(reader.unseenKeys(), testing::IsSubsetOf({"detailsString", "turnStatTitleTooltipString4"}));
}

// The parameter serves as the launch language and as the end of the test's name, which must be
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Layout, testing::Values("ru", "eu", "tr", "es"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
