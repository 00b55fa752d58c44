#pragma once

#include "support/running_game.h"

/// The longest that an asset module may take.
constexpr int loadingFrames = 60;
constexpr int splashFrames = 71;

/// Waits for the flags and taps that of a language: "eu", "es", "ru" or "tr".
void chooseLanguage(RunningGame& game, const std::string& language);
/// From a fresh launch to the main menu.
void reachMainMenu(RunningGame& game, const std::string& language);
