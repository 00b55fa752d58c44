/*
 * Follows the tutorial by the set of hint ids in view and by the lesson dialogs that open. The
 * tests set the village's numbers directly and then call updateAllPanels or checkAnyAvailAction to
 * bring the hints up to date. An open dialog hides the hints, so dialogs are closed before the ids
 * are compared.
 */
#include "flow/tutorial.h"

#include "flow/info_menu.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "village/evolution.h"
#include "village/village.h"

#include <set>

namespace {

using Ids = std::set<int>;

// A hint counts only if it is both drawn and on the screen, so one that is hidden together with
// its panel is left out.
Ids seenHints() {
    Ids ids;
    for (const Hint* hint : Tutorial::hintsArray)
        if (hint->drawn() && hint->onScreen())
            ids.insert(hint->id());
    return ids;
}

/// A tribe of `idle` people at the centre and `gathering` in the wood, with room to grow.
void setTribe(int idle, int gathering) {
    // The limits are set far above the numbers used here, so that no warning of a full village or
    // wood mixes in. A test that wants such a warning lowers the limit after this call and updates
    // the panels again.
    Village::maxPeopleNum = 1000;
    Village::maxWorkersAtWoodNum = 100;
    Village::peopleNum = idle + gathering;
    Village::workersAtCenterNum = idle;
    Village::workersAtWoodNum = gathering;
    Village::updateAllPanels();
}

class TutorialTest : public GameTest {
protected:
    void startTutorial(int region = Region::africa) {
        launch();
        startGame(region, Difficulty::chieftain, true);
        closeDialogs();
    }

    void openScreen(const SuperButton& tab) {
        game->tap(tab);
        closeDialogs();
    }
};

TEST_F(TutorialTest, WarningsWorkWithoutTheTutorialAndHideWithTheMap) {
    launch();
    startGame();
    const struct {
        int idle, gathering;
        Ids hints;
    } cases[] = {{5, 3, {19}}, {4, 4, {17}}, {2, 6, {17}}, {1, 7, {}}};
    // Of eight people, five idle bring hint 19, four or two bring hint 17, and a single one brings
    // neither.
    for (const auto& [idle, gathering, hints] : cases) {
        setTribe(idle, gathering);
        EXPECT_EQ(seenHints(), hints) << gathering << " gathering";
    }

    Village::turnNum = 12;
    setTribe(0, 8);
    // This has to follow setTribe, which puts the limit at 1000. Eight people now fill the
    // village.
    Village::maxPeopleNum = 8;
    Village::updateAllPanels();
    EXPECT_EQ(game->dialogButtons(), 0);
    EXPECT_EQ(seenHints(), Ids({18, 20}));

    for (const SuperButton* tab : {Village::techButton, Village::helpMenuButton, Village::gameMenuButton}) {
        game->tap(*tab);
        EXPECT_EQ(seenHints(), Ids()) << tab->text();
    }
    game->tapText(Strings::closeButtonString);
    EXPECT_EQ(seenHints(), Ids({18, 20}));
    game->tap(*Tutorial::hint18);
    EXPECT_EQ(seenHints(), Ids({20}));
}

TEST_F(TutorialTest, TheFirstTurnLeadsFromTheWoodToTheEndOfTurn) {
    launch();
    startGame(Region::africa, Difficulty::chieftain, true);
    EXPECT_TRUE(game->shows(Strings::startDescDialogString));
    EXPECT_EQ(seenHints(), Ids());
    closeDialogs();
    EXPECT_EQ(seenHints(), Ids({1, 19}));

    setTribe(0, 8);
    EXPECT_EQ(seenHints(), Ids({3}));
    endTurn();
    closeDialogs();
    setTribe(1, 7);
    EXPECT_EQ(seenHints(), Ids({11}));
}

TEST_F(TutorialTest, WorkHintsWeighTheThreatWithOneDefenderFewer) {
    startTutorial();
    Village::turnNum = 10;
    setTribe(4, 26);
    EXPECT_TRUE(game->shows(Strings::tut3TextDesc));
    closeDialogs();
    // Among 30 people the threat is 64.8 / (idle + 1), and the alarm is at 10.
    const struct {
        int idle;
        Ids hints;
    } cases[] = {{5, {5, 20}}, {6, {3}}, {7, {1}}};
    // Five idle give 64.8 / 6 = 10.8, which is over the alarm. Six give 9.3, but sending one to
    // work would bring back 10.8, so hint 3 appears and not hint 1. With seven, one can be spared:
    // 64.8 / 7 is still under 10.
    for (const auto& [idle, hints] : cases) {
        setTribe(idle, 30 - idle);
        EXPECT_EQ(seenHints(), hints) << idle << " idle";
    }
}

TEST_F(TutorialTest, ResearchIsGuidedUntilTheFirstPurchase) {
    for (const int region : {Region::africa, Region::east}) {
        SCOPED_TRACE(region);
        startTutorial(region);
        const Ids tileHints = region == Region::africa ? Ids({8, 14, 15, 16}) : Ids({8, 14, 15, 16, 24});
        Tech& opensALand = region == Region::africa ? *Technologies::tech4 : *Technologies::tech6;
        Village::techPointsNum = 2;
        Village::checkAnyAvailAction();
        EXPECT_EQ(seenHints(), Ids({2, 19}));

        game->tap(*Village::techButton);
        EXPECT_TRUE(game->shows(Strings::tut5TextDesc));
        closeDialogs();
        EXPECT_EQ(seenHints(), tileHints);
        game->tap(opensALand);
        EXPECT_EQ(seenHints(), Ids({9}));
        // Tapping a technology that cannot be had drops the earlier selection, so the hints on the
        // tiles return and the wanted tile must be tapped again before buying.
        game->tap(*Technologies::tech28);
        EXPECT_EQ(seenHints(), tileHints) << "an unavailable technology";

        game->tap(opensALand);
        game->tap(*Technologies::researchButton);
        EXPECT_TRUE(game->shows(Strings::tut2TextDesc));
        EXPECT_TRUE(Village::mountPanel->onScreen());
        closeDialogs();
        game->tap(*Village::techButton);
        EXPECT_EQ(game->dialogButtons(), 0);
        EXPECT_EQ(seenHints(), Ids());
    }
}

TEST_F(TutorialTest, BuildingAndEvolutionAreGuidedFromTileToButton) {
    startTutorial();
    Technologies::tech4->setLevel(1);
    // With both sums at 30, hints 10 and 22 come up together. The building path is then followed
    // to its button first, and the evolution path after it.
    Village::prodSumNum = Village::evolutionPointsNum = 30;
    Village::checkAnyAvailAction();
    EXPECT_EQ(seenHints(), Ids({10, 19, 22}));

    openScreen(*Village::buildButton);
    EXPECT_EQ(seenHints(), Ids({21}));
    game->tap(*Buildings::build1);
    EXPECT_EQ(seenHints(), Ids({4}));

    openScreen(*Village::evolButton);
    EXPECT_EQ(seenHints(), Ids({27}));
    game->tap(*Evolution::human2);
    EXPECT_EQ(seenHints(), Ids({23}));
    openScreen(*Village::evolButton);
    EXPECT_EQ(seenHints(), Ids({27})) << "reopening drops the selection";
}

TEST_F(TutorialTest, TurnFifteenHandsOverToTheStatisticsAndARestartBeginsAgain) {
    startTutorial(Region::east);
    Village::turnNum = 14;
    setTribe(0, 20);
    closeDialogs();
    // This ends turn 14 and begins turn 15. Two lessons are waiting, and the answer to the first
    // opens the second.
    endTurn();
    EXPECT_TRUE(game->shows(Strings::tut1TextDesc));
    game->tapDialogButton(0);
    EXPECT_TRUE(game->shows(Strings::tut4TextDesc + "10" + Strings::tut4TextDesc2 + "120" + Strings::tut4TextDesc3));
    closeDialogs();
    Village::updateAllPanels();
    EXPECT_EQ(seenHints(), Ids({28})) << "the high threat waits";

    // Hint 28 outlasts a visit to the statistics that ends with settlementButton. It goes once the
    // menu is left by its own closeButton, and only then does hint 20 get its place.
    game->tap(*Village::infoopenButton);
    game->tap(*Village::settlementButton);
    EXPECT_EQ(seenHints(), Ids({28}));
    game->tap(*Village::infoopenButton);
    game->tap(*MainMenu::infoMenu->closeButton);
    EXPECT_EQ(seenHints(), Ids({20}));

    game->tap(*Village::gameMenuButton);
    game->tapText(Strings::restartButtonString);
    EXPECT_TRUE(game->shows(Strings::startDescDialogString2));
    closeDialogs();
    Village::maxPeopleNum = 12;
    Village::updateAllPanels();
    EXPECT_TRUE(game->shows(Strings::tut8TextDesc));
    game->tapDialogButton(0);
    // The same state is evaluated a second time, so only the memory of the lesson already given
    // keeps the dialog from opening again.
    Village::updateAllPanels();
    EXPECT_EQ(game->dialogButtons(), 0) << "a lesson is given once";
}

} // namespace
