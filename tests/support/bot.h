#pragma once

#include "support/running_game.h"
#include "village/game_state.h"

#include <functional>
#include <string>

struct Land;
class SuperButton;

struct BotSetup {
    int region = Region::africa;
    int difficulty = Difficulty::settler;
    bool tutorial = false;
    std::string tribeName = "Bot";
};

/// Plays the real game. It reads whatever it likes, but acts only by taps on the screen, and throws if a tap that
/// should work has no effect. With the same seed it plays the same game.
class Bot {
public:
    enum class Style {
        winning,
        /// Plays as well, but never erects the win building.
        dawdling,
        /// Only ends turns, so that the tribe starves.
        idle,
    };
    enum class Outcome { playing, won, diedOut, timedOut };

    explicit Bot(RunningGame& game, Style style = Style::winning) : game_(game), style_(style) {}

    /// From the main menu, creates a game in the first empty slot.
    void createGame(const BotSetup& setup = {});
    /// From the main menu, carries on with the game in the first used slot.
    void loadGame();
    /// Plays until that turn has begun, and so is saved, or until the game ends. What announces the end stays open.
    Outcome playUntil(int turn);
    Outcome playToTheEnd();
    /// After a win or a timeout, accepts the endless mode.
    void goOnEndlessly();

private:
    Outcome outcome() const;
    void playTurn();
    void answerDialogs();
    void evolve();
    void research();
    void build();
    void shareOutWork();
    void staff(const Land& land, int workers);
    void open(const SuperButton& tab);
    void tapUntil(const Node& node, const std::function<bool()>& done, const char* what);

    RunningGame& game_;
    Style style_;
};
