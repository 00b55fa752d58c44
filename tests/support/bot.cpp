/*
 * Plays the game through its screens: a turn answers the open dialogs, evolves, researches,
 * builds, shares out the work and ends the turn. What to buy and where people work comes from the
 * strategy functions, while the code here turns that into taps. Game state is read directly from
 * static members, and after a tap it is compared with the state wanted. Waits and repeated taps
 * are bounded, so a game that stops responding ends in an exception that names the step and the
 * turn, not in an endless loop.
 */
#include "support/bot.h"

#include "flow/create_game_menu.h"
#include "flow/victory_screen.h"
#include "platform/platform.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "support/bot_strategy.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/const.h"
#include "village/evolution.h"

#include <array>
#include <stdexcept>

namespace {

/// Far more than any wait or any run of dialogs in a sound game.
constexpr int patience = 200;

[[noreturn]] void giveUp(const std::string& what) {
    throw std::runtime_error("the bot could not " + what + " in turn " + std::to_string(Village::turnNum));
}

// Tests the condition before the first frame, so a wait that is already over costs no frame.
void waitUntil(RunningGame& game, const std::function<bool()>& done, const char* what) {
    for (int frames = 0; !done(); ++frames) {
        if (frames == patience)
            giveUp(what);
        game.frames(1);
    }
}

void tapFirstText(RunningGame& game, const std::string& caption) {
    // Captions are shown in the capitals of the chosen language, so the comparison has to use the
    // platform's conversion.
    const std::string capitals = platform().system.upperCase(caption);
    for (const ShownText& shown : game.texts())
        if (shown.text == capitals)
            return game.tap(Point{shown.box.x + shown.box.width / 2, shown.box.y + shown.box.height / 2});
    giveUp("find " + caption);
}

/// The plus button, then the minus button.
std::vector<const Node*> buttonsOf(const Land& land) {
    // Depends on the order of the panel's children; staff picks the buttons by index.
    std::vector<const Node*> buttons;
    for (const auto& child : land.panel->children())
        if (dynamic_cast<const SuperButton*>(child.get()) != nullptr)
            buttons.push_back(child.get());
    return buttons;
}

/// The first choice, except that it declines to rate the game, sacrifices generously to an omen and meets raiders in
/// the way that costs least.
std::size_t chosenAnswer() {
    const auto buttons = DialogWindow::shownButtons();
    // A fight button in first place marks a raid. The number of buttons tells the strategy how
    // many of its answers are on offer.
    if (buttons.front()->text() == platform().system.upperCase(Strings::fightButtonString))
        return strategy::raidAnswer(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index)
        for (const std::string* caption : {&Strings::rate3, &Strings::muchButtonString})
            if (buttons[index]->text() == platform().system.upperCase(*caption))
                return index;
    return 0;
}

} // namespace

void Bot::createGame(const BotSetup& setup) {
    game_.tapText(Strings::playButtonString);
    tapFirstText(game_, Strings::creatButtonString);
    game_.tapText(setup.region == Region::africa ? Strings::regionTitle1String : Strings::regionTitle2String);

    const CreateGameMenu& menu = *MainMenu::createGameMenu;
    // Difficulties count from 1 and the array from 0; a value outside 1 to 3 makes at throw.
    game_.tap(*std::array{menu.checkBoxDiff1, menu.checkBoxDiff2, menu.checkBoxDiff3}.at(setup.difficulty - 1));
    game_.tap(*menu.tribeNameInput);
    game_.type(setup.tribeName);
    game_.tapText(Strings::continueButtonString);
    // The first button accepts the tutorial, the second declines it.
    game_.tapDialogButton(setup.tutorial ? 0 : 1);
    waitUntil(
        game_, [] { return Village::inGame; }, "start a game");
}

void Bot::loadGame() {
    game_.tapText(Strings::playButtonString);
    tapFirstText(game_, Strings::startButtonString);
    waitUntil(
        game_, [] { return Village::inGame; }, "load a game");
}

Bot::Outcome Bot::playUntil(int turn) {
    while (outcome() == Outcome::playing && Village::turnNum < turn)
        playTurn();
    return outcome();
}

// One past the limit, so that the last turn is played as well: with a limit of 100, the loop still
// runs while the turn is 100.
Bot::Outcome Bot::playToTheEnd() { return playUntil(Const::turnLimit(Village::terrType) + 1); }

void Bot::goOnEndlessly() {
    if (MainMenu::victoryScreen->visible())
        game_.tap(*MainMenu::victoryScreen->continueButton);
    // More than one dialog can come before the endless mode, so the first button is tapped until
    // the mode is on.
    for (int dialogs = 0; !Village::sandboxMode; ++dialogs) {
        if (dialogs == patience)
            giveUp("enter the endless mode");
        game_.tapDialogButton(0);
    }
}

Bot::Outcome Bot::outcome() const {
    // Comes before the test for the endless mode, because a tribe can die out there too.
    if (Village::lost && Village::peopleNum < 1)
        return Outcome::diedOut;
    // In the endless mode an earlier win or timeout no longer counts, so this has to precede the
    // look at won and lost.
    if (Village::sandboxMode)
        return Outcome::playing;
    return Village::won ? Outcome::won : Village::lost ? Outcome::timedOut : Outcome::playing;
}

void Bot::playTurn() {
    answerDialogs();
    // The work is shared out twice, since a threat shown as 100% does not tell how many guards are missing.
    if (style_ != Style::idle)
        for (const auto step : {&Bot::evolve, &Bot::research, &Bot::build, &Bot::shareOutWork, &Bot::shareOutWork})
            if (outcome() == Outcome::playing)
                (this->*step)();
    // A step above may have ended the game, and then there is no next turn to wait for.
    if (outcome() != Outcome::playing)
        return;
    // Kept because the button turns gray before the turn number moves on; the number is what shows
    // that the next turn has begun.
    const int turn = Village::turnNum;
    tapUntil(
        *Village::endTurnButton, [] { return Village::endTurnButton->gray(); }, "end the turn");
    waitUntil(
        game_, [turn] { return Village::turnNum > turn; }, "reach the next turn");
}

void Bot::answerDialogs() {
    // Asks again after each answer, since one dialog can lead to another. Stops once the game is
    // decided, which leaves the closing announcement open for the caller.
    for (int dialogs = 0; RunningGame::dialogButtons() > 0 && outcome() == Outcome::playing; ++dialogs) {
        if (dialogs == patience)
            giveUp("close the dialogs");
        game_.tapDialogButton(chosenAnswer());
    }
}

void Bot::evolve() {
    // Tests the stages one by one, so a stage that becomes available through an earlier one in the
    // array is taken in the same turn.
    for (const Human* stage : Evolution::humansArray) {
        if (!stage->canBeTaken())
            continue;
        open(*Village::evolButton);
        tapUntil(
            *stage, [stage] { return Evolution::selectedHuman == stage; }, "choose a stage");
        tapUntil(
            *Evolution::evolButton, [stage] { return stage->took; }, "evolve");
    }
}

void Bot::research() {
    while (const SlotTile* tech = strategy::nextTechnology()) {
        // The tile is the live one and changes with the purchase, so its old level has to be kept
        // to see that the purchase worked.
        const int level = tech->level();
        open(*Village::techButton);
        tapUntil(
            *tech, [tech] { return Technologies::selectedTech == tech; }, "choose a technology");
        tapUntil(
            *Technologies::researchButton, [tech, level] { return tech->level() > level; }, "research");
    }
}

void Bot::build() {
    // Asks for the outcome before each purchase, since the win building can end the game in the
    // middle of the loop.
    while (outcome() == Outcome::playing) {
        const SlotTile* building = strategy::nextBuilding(style_ == Style::winning);
        if (building == nullptr)
            return;
        const int level = building->level();
        open(*Village::buildButton);
        tapUntil(
            *building, [building] { return Buildings::selectedBuild == building; }, "choose a building");
        tapUntil(
            *Buildings::buildButton, [building, level] { return building->level() > level; }, "build");
    }
}

void Bot::shareOutWork() {
    open(*Village::settlementButton);
    // Made once, before anyone moves. If a tap moved 10, a land with 23 workers and a plan of 20
    // would drop to 13 while people are freed and come back to 23 in the second round.
    const auto plan = strategy::planWork();
    // People are freed first, to be there for the lands that want more.
    for (const bool freeing : {true, false})
        for (const strategy::Staffing& staffing : plan)
            if ((staffing.land->workers > staffing.workers) == freeing)
                staff(*staffing.land, staffing.workers);
}

// A tap may move many people, so the land can end up to one tap past the number.
void Bot::staff(const Land& land, int workers) {
    const bool adding = land.workers < workers;
    // Looked up even if nobody has to move, so the panel needs both buttons; at throws if one is
    // missing.
    const Node& button = *buttonsOf(land).at(adding ? 0 : 1);
    // Adding also ends when nobody is left at the center, so a land may stay below its number.
    while (adding ? land.workers < workers && Village::workersAtCenterNum > 0 : land.workers > workers) {
        const int before = land.workers;
        tapUntil(
            button, [&land, before] { return land.workers != before; }, "move people");
    }
}

void Bot::open(const SuperButton& tab) {
    game_.tap(tab);
    answerDialogs();
    // A yellow tab is the open one. Tested after the dialogs are answered, as the tap may have
    // brought some up.
    if (!tab.yellow())
        giveUp("open " + tab.text());
}

// A hint that covers the node takes a tap, and closes.
void Bot::tapUntil(const Node& node, const std::function<bool()>& done, const char* what) {
    constexpr int mostTaps = 3;
    // Tests before each tap, so nothing is tapped if the goal is already reached, and the third
    // tap still gets its check before the bot gives up.
    for (int taps = 0; !done(); ++taps) {
        if (taps == mostTaps)
            giveUp(what);
        game_.tap(node);
    }
    // Clears whatever the successful tap brought up, so that the next tap meets the screen and not
    // a dialog.
    answerDialogs();
}
