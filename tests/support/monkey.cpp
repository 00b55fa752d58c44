/*
 * Plays the game with random taps, touches, typing and relaunches, drawn from one seeded generator
 * so that a run can be repeated. Both act and endTurn pass their work through step, which checks
 * the screen after it and the saves once a turn has ended. A broken rule throws and so ends the
 * run. The storage outlives each launch, so a relaunch finds what the last game saved, while a
 * fresh start puts the first records back.
 */
#include "support/monkey.h"

#include "flow/create_game_menu.h"
#include "flow/credits_menu.h"
#include "flow/game_menu.h"
#include "flow/profiles_menu.h"
#include "flow/region_select_menu.h"
#include "flow/save_format.h"
#include "flow/score_window.h"
#include "flow/victory_screen.h"
#include "shell/custom_dialog_window.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/progress_bar_window.h"
#include "support/bot.h"
#include "support/launch.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_quad.h"
#include "village/village.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Calls each pointer unchecked, so none of them may be null.
int countVisible(std::initializer_list<const Node*> nodes) {
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [](const Node* node) { return node->visible(); }));
}

/// The middle of everything that a finger can reach and that does something with a tap.
std::vector<Point> reachableWidgets() {
    std::vector<Point> spots;
    // A picture or label inside a button takes no taps itself, so the search climbs to the first
    // parent that does. Without one, the node is of no use as a target.
    const auto visit = [&spots](const Node& node, const Placement& placement) {
        const Node* widget = &node;
        while (widget != nullptr && !widget->takesTaps())
            widget = widget->parent();
        if (widget == nullptr || node.box().empty())
            return;
        const Point middle = placement.place(node.box()).centre();
        // A node whose middle lies under another one of its screen is left out, since the hit test
        // gives the other.
        for (const auto& screen : Preloader::back->children())
            if (screen->hitTest(middle, {}) == &node)
                spots.push_back(middle);
    };
    for (const auto& screen : Preloader::back->children())
        screen->visitVisible({}, visit);
    return spots;
}

} // namespace

Monkey::Monkey(std::map<std::string, std::string> records, unsigned seed)
    : firstRecords_(std::move(records)), random_(seed) {
    startAfresh();
}

void Monkey::act() {
    // The weights add up to 10000, the number of possible draws. If they fell short, some draws
    // would do nothing.
    static constexpr std::pair<void (Monkey::*)(), int> timesInTenThousand[] = {
        {&Monkey::tapAWidget, 6200}, {&Monkey::tapAnywhere, 1000},     {&Monkey::wait, 1950},
        {&Monkey::slide, 300},       {&Monkey::holdAcrossFrames, 300}, {&Monkey::type, 100},
        {&Monkey::changeFocus, 100}, {&Monkey::pressBack, 25},         {&Monkey::draw, 10},
        {&Monkey::relaunch, 10},     {&Monkey::startAfresh, 5},
    };
    int choice = below(10000);
    for (const auto& [action, times] : timesInTenThousand) {
        // A draw of 7500 leaves 1300 after the first weight and 300 after the second, and the
        // third takes it below zero, so it waits.
        if ((choice -= times) < 0) {
            step([this, action = action] { (this->*action)(); });
            break;
        }
    }
}

void Monkey::endTurn() {
    // A player who left the game, or deleted it, starts again from the slot as it was at first.
    if (!Village::inGame) {
        step([this] {
            startAfresh();
            loadFirstGame();
        });
    }
    step([this] {
        // A dialog whose answer opens the next could go on forever, so the answers are limited.
        constexpr int patience = 20;
        for (int dialogs = 0; game_->dialogButtons() > 0 && dialogs < patience; ++dialogs)
            game_->tapDialogButton(0);
        // An answer may have left the game, and then there is no turn to end.
        if (!Village::inGame)
            return;
        game_->tap(*Village::endTurnButton);
        // A fixed wait rather than a loop on the button, so a tap that ends no turn cannot hang
        // the run.
        game_->frames(45);
    });
}

void Monkey::step(const std::function<void()>& action) {
    // Going from turn 7 to 8 counts as a turn ended; staying at 7 or loading a game at turn 3 does
    // not.
    const int turn = Village::inGame ? Village::turnNum : -1;
    action();
    // First the screen, whose check tells why a save was refused.
    checkScreen();
    // The last turn has no next one that a whole number could hold, so this subtracts rather than adds.
    if (Village::inGame && Village::turnNum - 1 == turn) {
        ++turns;
        checkSaves();
    }
    // A real device would have closed the game. The new launch gets a device that has not quit, on
    // the same storage.
    if (game_->device().hasQuit)
        relaunch();
}

void Monkey::loadFirstGame() {
    reachMainMenu(*game_, "es");
    Bot(*game_).loadGame();
    checkScreen();
}

// From -20 to 819 across and from -10 to 609 down, so touches beyond the edge occur too. The
// braces fix that x is drawn before y, which a repeatable run needs.
Point Monkey::anywhere() { return {below(840) - 20.0, below(620) - 10.0}; }

void Monkey::tapAnywhere() { game_->tap(anywhere()); }

void Monkey::tapAWidget() {
    const std::vector<Point> spots = reachableWidgets();
    if (spots.empty())
        wait();
    else
        game_->tap(spots[below(static_cast<int>(spots.size()))]);
}

void Monkey::slide() {
    game_->touch(TouchPhase::began, anywhere());
    game_->touch(TouchPhase::moved, anywhere());
    game_->touch(below(4) == 0 ? TouchPhase::cancelled : TouchPhase::ended, anywhere());
}

void Monkey::holdAcrossFrames() {
    const Point point = anywhere();
    game_->touch(TouchPhase::began, point);
    wait();
    game_->touch(TouchPhase::ended, point);
}

void Monkey::wait() { game_->frames(below(2) == 0 ? 1 : below(60)); }

void Monkey::type() {
    // Among them are markup, the characters that JSON must escape, bytes that are not valid UTF-8
    // and a lone space.
    static constexpr const char* texts[] = {"Ur", "部落", "<font>", "\"\\", "\xFF\xC0", "🦣", " "};
    game_->type(texts[below(std::size(texts))]);
}

void Monkey::pressBack() { game_->back(); }

void Monkey::changeFocus() {
    if (below(2) == 0)
        game_->application().applicationActivate();
    else
        game_->application().applicationDeactivate();
}

void Monkey::draw() { game_->application().draw(); }

void Monkey::relaunch() {
    // One launch in ten gets the large screen. The game's own seed comes from the same generator,
    // so it repeats with the run.
    const PixelSize screen = below(10) == 0 ? PixelSize{1400, 1000} : PixelSize{500, 300};
    game_.reset();
    game_.emplace(storage_, WindowlessOptions{.screen = screen, .seed = static_cast<unsigned>(random_())});
}

void Monkey::startAfresh() {
    // The old game goes first, so that nothing it might still write lands in the restored records.
    game_.reset();
    storage_.records = firstRecords_;
    relaunch();
}

void Monkey::checkScreen() {
    for (const std::string& warning : game_->device().warnings)
        require(false, "the game warned: " + warning);
    // The checks below look into this window, so until it is made only the warnings count.
    if (MainMenu::androidExitConfirmWindow == nullptr)
        return;

    int windows = countVisible({MainMenu::dialogWindow, MainMenu::progressBarWindow});
    if (MainMenu::villageInited)
        windows += countVisible({MainMenu::gameMenu, MainMenu::scoreWindow, MainMenu::victoryScreen});
    // Together these two hold the dim layer to being visible exactly when at least one window is.
    require(windows > 0 || !MainMenu::block->visible(), "the dim layer is left with nothing to close it");
    require(windows == 0 || MainMenu::block->visible(), "a window is open without the dim layer");
    require(MainMenu::pushBlock->visible() == MainMenu::androidExitConfirmWindow->visible(),
            "the exit confirmation and its dim layer have parted");

    const int menus = countVisible(
        {MainMenu::creditsMenu, MainMenu::profilesMenu, MainMenu::regionSelectMenu, MainMenu::createGameMenu});
    const bool village = MainMenu::village != nullptr && MainMenu::village->visible();
    // In a game the village shows and no menu does; outside it, at most one menu may show, and
    // none is fine too.
    require(village == Village::inGame && menus <= (village ? 0 : 1), "screens lie on top of one another");
}

void Monkey::checkSaves() const {
    bool turnSaved = false;
    for (const auto& [name, text] : storage_.records) {
        if (name == "stat")
            continue;
        // Text that does not parse, or has no such entry, throws here and ends the run as well.
        const nlohmann::json saveData = nlohmann::json::parse(text).at("saveData");
        const std::string damage = findDamage(saveData);
        require(damage.empty(), "a saved game will not load: " + damage);
        // One record at the current turn is enough, whichever slot it belongs to; the others may
        // be older games.
        turnSaved = turnSaved || saveData.at("turnNum") == Village::turnNum;
    }
    require(turnSaved, "the turn was not saved");
}
