/*
 * Walks through the menus before a game by tapping on them as a player would: slots, regions,
 * difficulty, name and the tutorial question. The choices are then looked for in the running
 * village, in the stored record or in the menus themselves after going back. Menus and village
 * keep static state between games, so several tests visit the same screen twice to see what stays
 * and what is renewed.
 */
#include "flow/create_game_menu.h"
#include "flow/credits_menu.h"
#include "flow/region_select_menu.h"
#include "flow/slot_test.h"
#include "shell/progress_bar_window.h"
#include "ui/check_button.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/village.h"

namespace {

// The helpers go one step each and must be called in the order of the screens: openRegions, a
// region, then answerTutorialQuestion, which starts the game.
class FrontMenus : public SlotTest {
protected:
    static CreateGameMenu& newGameMenu() { return *MainMenu::createGameMenu; }

    /// From the main menu, in the last empty slot.
    void openRegions() {
        openSlots();
        game->tapText(Strings::creatButtonString);
    }

    void answerTutorialQuestion(bool yes) {
        game->tapText(Strings::continueButtonString);
        game->tapDialogButton(yes ? 0 : 1);
    }

    // Looks at every text on screen, so it has to be called again after each tap that changes one.
    void expectTextsToFit() {
        for (const ShownText& shown : game->texts())
            EXPECT_FALSE(shown.overflows || shown.lacksGlyph) << shown.text;
    }
};

TEST_F(FrontMenus, TheChoicesMadeOnTheMenusAreTheGameInTheChosenSlot) {
    launch();
    openRegions();
    game->tapText(Strings::regionTitle2String);
    game->tap(*newGameMenu().hardCheckButton);
    game->tap(*newGameMenu().tribeNameInput);
    // The name is cut to 12 characters, the leading space included, which leaves " Los del río".
    // The accented letter counts as one, although it takes two bytes in UTF-8.
    game->type(" Los del río grande");
    answerTutorialQuestion(true);
    // The answer only starts the loading; the village is in play after loadingFrames have passed.
    EXPECT_TRUE(MainMenu::progressBarWindow->visible());
    EXPECT_FALSE(Village::inGame);

    game->frames(loadingFrames);
    EXPECT_TRUE(Village::inGame);
    EXPECT_FALSE(newGameMenu().visible());
    EXPECT_TRUE(game->shows(Strings::startTitleDialogString));
    closeDialogs();
    endTurn();

    // The record goes to the last slot, the one whose button was tapped, and not to the first.
    EXPECT_FALSE(storage.records.contains("Profile1"));
    const auto saved = nlohmann::json::parse(storage.records.at("Profile4"))["saveData"];
    EXPECT_EQ(saved["terrType"], Region::east);
    EXPECT_EQ(saved["difficultID"], Difficulty::deity);
    EXPECT_EQ(saved["tribeName"], " Los del río");
    EXPECT_EQ(saved["wasTutorialModeSelected"], true);
    EXPECT_EQ(saved["humansArray"][4][1], true);
}

// The loaded game differs from the new one in region, difficulty, name and tutorial, so anything
// left over from it would show.
TEST_F(FrontMenus, ANewGameOwesNothingToTheOneLoadedBefore) {
    launch();
    nlohmann::json saved = secondTurn(Region::east, Difficulty::deity);
    saved.update({{"tribeName", "Old"}, {"tutorialMode", true}, {"wasTutorialModeSelected", true}});
    store(saved);
    launch();
    loadGame();
    ScoreWindow::exit();

    openRegions();
    game->tapText(Strings::regionTitle1String);
    EXPECT_TRUE(newGameMenu().easyCheckButton->checked());
    // No frames are run after the answer, because a second game in the same launch starts at once.
    answerTutorialQuestion(false);
    EXPECT_TRUE(Village::inGame) << "the village's pictures are loaded once";
    EXPECT_EQ(Village::terrType, Region::africa);
    EXPECT_EQ(Village::difficultID, Difficulty::settler);
    EXPECT_EQ(Village::tribeName, "");
    EXPECT_EQ(game->dialogButtons(), 0);
}

// Going back resets the explanatory texts but not the difficulty: after the change of region the
// third box is still checked, while the description is the default one.
TEST_F(FrontMenus, GoingBackKeepsTheChoicesAndRenewsTheDescriptions) {
    launch();
    openRegions();
    game->tap(Point{520, 220});
    EXPECT_EQ(MainMenu::regionSelectMenu->regionAddonTextTitle->text(), Strings::regionTitle2String2);
    game->tapText(Strings::regionTitle1String);
    game->tap(*newGameMenu().checkBoxDiff3);
    EXPECT_EQ(newGameMenu().gameAddonTextReq->text(), Strings::Diff3ReqString);

    game->tapText(Strings::backButtonString);
    EXPECT_EQ(MainMenu::regionSelectMenu->regionAddonTextDesc->text(), Strings::tooltipRegDef);
    game->tapText(Strings::regionTitle2String);
    EXPECT_EQ(newGameMenu().gameAddonTextDesc->text(), Strings::tooltipCustomDef);
    EXPECT_TRUE(newGameMenu().hardCheckButton->checked());
    EXPECT_FALSE(newGameMenu().easyCheckButton->checked());

    // The effects are cleared so that only the next tap is counted. Tapping the box that is
    // already checked still makes one sound and brings up its text, now in the wording of the
    // second region.
    game->device().effects.clear();
    game->tap(*newGameMenu().hardCheckButton);
    EXPECT_EQ(newGameMenu().gameAddonTextReq->text(), Strings::Diff3ReqString2);
    EXPECT_EQ(game->device().effects.size(), 1);
}

TEST_F(FrontMenus, EveryTextFitsInEveryLanguage) {
    launch();
    nlohmann::json saved = secondTurn();
    // Long values for the slot list: three-digit figures and a name of 12 wide letters, as many as
    // the input accepts.
    saved.update({{"turnNum", 999}, {"finalfoodGrowNum", 999.9}, {"tribeName", "WWWWWWWWWWWW"}});
    store(saved);

    for (const char* language : {"es", "ru", "tr", "eu"}) {
        SCOPED_TRACE(language);
        launch(language);
        game->tapText(Strings::creditsButtonString);
        ASSERT_TRUE(MainMenu::creditsMenu->visible());
        expectTextsToFit();
        game->tapText(Strings::backButtonString);
        openSlots();
        expectTextsToFit();
        game->tapText(Strings::creatButtonString);

        // The exhibits are the visible nodes that take taps and have no children. They are
        // gathered before the first tap, and their count guards against a loop that checks
        // nothing.
        std::vector<const Node*> exhibits;
        MainMenu::regionSelectMenu->visitVisible({}, [&](const Node& node, const Placement&) {
            if (node.takesTaps() && node.children().empty())
                exhibits.push_back(&node);
        });
        EXPECT_EQ(exhibits.size(), 14);
        for (const Node* exhibit : exhibits) {
            // The title is copied before the tap, since the comparison needs the old text after
            // the new one is set.
            const std::string before = MainMenu::regionSelectMenu->regionAddonTextTitle->text();
            game->tap(*exhibit);
            EXPECT_NE(MainMenu::regionSelectMenu->regionAddonTextTitle->text(), before);
            expectTextsToFit();
        }

        for (const std::string& region : {Strings::regionTitle1String, Strings::regionTitle2String}) {
            game->tapText(region);
            for (const Node* column :
                 {newGameMenu().checkBoxDiff1, newGameMenu().checkBoxDiff2, newGameMenu().checkBoxDiff3}) {
                game->tap(*column);
                expectTextsToFit();
            }
            game->tapText(Strings::backButtonString);
        }
    }
}

} // namespace
