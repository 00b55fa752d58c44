#pragma once

#include "support/memory_storage.h"
#include "support/running_game.h"

#include <functional>
#include <optional>
#include <random>

/// Works the game at random, and throws as soon as it finds it in a state that no player should meet.
class Monkey {
public:
    /// Now and then it starts afresh from these records. The same seed gives the same run.
    Monkey(std::map<std::string, std::string> records, unsigned seed);

    void act();
    /// Goes from the launch straight into the game of the first used slot, as a player would.
    void loadFirstGame();
    /// Answers what is open and ends the turn, starting afresh into the first game if it has left it.
    void endTurn();

    /// How many turns it has seen end.
    int turns = 0;

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    Point anywhere();

    void tapAnywhere();
    void tapAWidget();
    void slide();
    void holdAcrossFrames();
    void wait();
    void type();
    void pressBack();
    void changeFocus();
    void draw();
    void relaunch();
    void startAfresh();

    /// Does it, then checks the screen and, when a turn has ended, the saves.
    void step(const std::function<void()>& action);
    void checkScreen();
    void checkSaves() const;

    std::map<std::string, std::string> firstRecords_;
    std::mt19937 random_;
    MemoryStorage storage_;
    std::optional<RunningGame> game_;
};
