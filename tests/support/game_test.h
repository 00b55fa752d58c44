#pragma once

#include "support/memory_storage.h"
#include "support/running_game.h"

#include <gtest/gtest.h>

#include <optional>

/// A test of the real game. It fails if the game logs a warning, such as a missing picture, that the test has not taken
/// out of `game->device().warnings`.
class GameTest : public testing::Test {
protected:
    /// Launches, or launches again, and taps through the flags and the splash to the main menu.
    void launch(const std::string& language = "es", const WindowlessPlatform::Options& options = {});
    /// From the main menu, starts a game in the first slot as the menus would, without tapping through them.
    void startGame(int region = 1, int difficulty = 2, bool tutorial = false);
    /// Taps the end-turn button and waits for the turn.
    void endTurn();
    /// Taps the first button of each dialog until none is open.
    void closeDialogs();
    void quit();

    void TearDown() override { quit(); }

    MemoryStorage storage;
    std::optional<RunningGame> game;
};
