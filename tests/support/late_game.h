#pragma once

#include "support/running_game.h"

/// The record of the first slot after the bot has played a game on Settler up to that turn, past the win and into the
/// endless mode if need be. It makes launches of its own, so no game may be running.
std::string recordOfTurn(int region, int turn);

/// Ends turns of an endless game and answers its dialogs. No tribe lasts thousands of turns, so this one is helped: it
/// eats next to nothing, and newcomers make up for its losses.
void endureTurns(RunningGame& game, int turns);
