/*
 * Runs the checks that depend on the turn number: milestones, the tutorial summary, defeat and the
 * news of a new era. isLost does more than ask: it marks the game as lost, reports the milestone
 * and opens the closing dialog. turnsCheck stops when it returns true, so no era news is opened on
 * top of a defeat.
 */
#include "events/event_manager.h"

#include "events/wording.h"
#include "flow/score_window.h"
#include "flow/tutorial.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "village/const.h"
#include "village/game_state.h"

namespace {

struct Milestone {
    int turn;
    int id;
};

// Matched by equality, so a milestone is recorded on its own turn or not at all.
constexpr Milestone milestones[] = {{5, 5}, {16, 6}, {51, 7}, {200, 9}, {300, 10}, {500, 11}, {1000, 12}};
constexpr int lossMilestone = 7;
constexpr int lastTutorialTurn = 15;

struct Announcement {
    int region;
    int turn;
    // A pointer lets the table be constexpr and has the text read only when it is shown.
    const std::string* text;
    bool unlessWon = false;
};

constexpr Announcement announcements[] = {
    {.region = Region::africa, .turn = Const::ERA_2_TURN, .text = &Strings::eraStringDialogString3},
    {.region = Region::africa, .turn = Const::ERA_3_TURN, .text = &Strings::eraStringDialogString4},
    {.region = Region::africa, .turn = 81, .text = &Strings::eraStringDialogString5, .unlessWon = true},
    {.region = Region::east, .turn = Const::ERA_5_TURN, .text = &Strings::eraStringDialogString42},
    {.region = Region::east, .turn = Const::ERA_6_TURN, .text = &Strings::eraStringDialogString52},
    {.region = Region::east, .turn = 100, .text = &Strings::eraStringDialogString5, .unlessWon = true},
};

void recordMilestones(int turn) {
    // Every tenth turn is reported under id 0 with its number. Turn 200 is thus reported twice,
    // here and as id 9 below.
    if (turn % 10 == 0)
        Preloader::milestoneCheck(0, join(turn, " turn."));
    for (const Milestone& milestone : milestones)
        if (milestone.turn == turn)
            Preloader::milestoneCheck(milestone.id);
}

// True only on the single turn after the limit. Play that goes on past it is not ended again by
// this rule, and a finished game is left alone.
bool hasRunOutOfTime() {
    return GameState::turnNum == Const::turnLimit(GameState::terrType) + 1 && !GameState::won && !GameState::lost;
}

// The given way on is the dialog's only button. Setting lost first makes hasRunOutOfTime false
// from here on.
void lose(const std::string& cause, const std::string& text, const DialogWindow::Choice& wayOn) {
    GameState::lost = true;
    Preloader::milestoneCheck(lossMilestone, cause);
    DialogWindow::genere(Strings::loseTitleDialogString, Const::RED_COLOR_TITLE, text, {wayOn});
}

} // namespace

void EventManager::turnsCheck() {
    const int turn = GameState::turnNum;
    recordMilestones(turn);
    if (turn == lastTutorialTurn)
        Tutorial::checkWindow(Tutorial::summary);
    if (isLost())
        return;
    // On turn 81 in Africa the row with unlessWon is shown to a player who has not won and skipped
    // for one who has.
    for (const Announcement& news : announcements)
        if (news.region == GameState::terrType && news.turn == turn && !(news.unlessWon && GameState::won))
            DialogWindow::base(Strings::eraTitleDialogString, *news.text);
}

// Returns true when this call has declared a defeat. After a timeout, later calls return false as
// long as people are left.
bool EventManager::isLost() {
    if (!GameState::inGame)
        return false;
    // The player first reads how the last people died.
    if (GameState::peopleNum < 1 && !MainMenu::dialogWindow->visible()) {
        // Extinction is tested before the timeout, so it names the cause when both apply.
        lose("Game lose: all dead.", Strings::lose1DescDialogString, {Strings::exitButtonString, ScoreWindow::exit});
        return true;
    }
    if (hasRunOutOfTime()) {
        lose("Game lose: timeout.", byRegion(Strings::lose2DescDialogString, Strings::lose2DescDialogString2),
             {Strings::continueButtonString, ScoreWindow::sandBoxShow});
        return true;
    }
    return false;
}
