/*
 * Raises dialogs from code and checks the order in which they appear and answer. Each raised
 * window adds its letter to one shared string, a capital when shown and a small one when its
 * button is tapped, so a whole run reads as one word. Expected strings depend on closeDialogs()
 * tapping until no window is left.
 */
#include "ui/dialog_window.h"

#include "shell/main_menu.h"
#include "support/game_test.h"
#include "ui/super_quad.h"

namespace {

class Dialogs : public GameTest {
protected:
    void SetUp() override {
        launch();
        startGame();
        closeDialogs();
    }

    /// Notes its name when it is shown, and in small letters when its button is tapped.
    void raise(char name, const Callback& whenShown = {}, const Callback& whenChosen = {}) {
        const auto noting = [this](char letter, const Callback& then) {
            return [this, letter, then] {
                story += letter;
                then();
            };
        };
        DialogWindow::genere("", 0, "", {{"ok", noting(static_cast<char>(std::tolower(name)), whenChosen)}},
                             noting(name, whenShown));
    }

    std::string story;
};

// D opens at once while A and B wait. The tap on D brings up B before D's own choice runs, hence
// "DBd" and not "DdB".
TEST_F(Dialogs, TheLastOneStackedComesNextAndEachButtonRunsItsOwnChoice) {
    for (const char name : {'D', 'A', 'B'})
        raise(name);
    game->tapDialogButton(0);
    EXPECT_TRUE(MainMenu::block->visible());
    closeDialogs();
    EXPECT_EQ(story, "DBdAba");
    EXPECT_FALSE(MainMenu::block->visible());
}

// S comes up and queues T, then E's choice queues R; R, stacked last, precedes T.
TEST_F(Dialogs, OneRaisedByAPopUpOrAChoiceFollowsTheOneThatCameUp) {
    raise('E', {}, [this] { raise('R'); });
    raise('S', [this] { raise('T'); });
    closeDialogs();
    EXPECT_EQ(story, "ESeRsTrt");
}

TEST_F(Dialogs, ClearingTheQueueLeavesTheOpenOne) {
    raise('A');
    raise('B');
    DialogWindow::clearQueue();
    closeDialogs();
    EXPECT_EQ(story, "Aa");
}

} // namespace
