#pragma once

#include "events/event_manager.h"
#include "events/rolls.h"
#include "village/game_state.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// A draw that, rolled `ways` ways, gives `result`. The default stands for any draw.
struct Roll {
    int result = 1;
    int ways = 1;
};

/// The first state from which either stream makes these rolls. Throws if its short cycles never do.
inline int seedFor(const std::vector<Roll>& rolls) {
    for (int seed = 1; seed <= 1000; ++seed) {
        const int kept = std::exchange(GameState::rndSeed, seed);
        const bool fits =
            std::all_of(rolls.begin(), rolls.end(), [](Roll wanted) { return roll(wanted.ways) == wanted.result; });
        GameState::rndSeed = kept;
        if (fits)
            return seed;
    }
    throw std::invalid_argument("No seed makes these rolls.");
}

/// The state of either stream so many draws after `seed`.
inline int stateAfter(int seed, std::size_t draws) {
    const int kept = std::exchange(GameState::rndSeed, seed);
    for (std::size_t draw = 0; draw < draws; ++draw)
        Utils::random();
    return std::exchange(GameState::rndSeed, kept);
}

/// Raises any event in a running game, whatever its region, with both streams at chosen states from 1 to 1000.
inline void raiseEvent(int id, int eventSeed = 1, int outcomeSeed = 1) {
    GameState::rndSeed = eventSeed;
    GameState::rndSeed2 = outcomeSeed;
    EventManager::genereEvent(id);
}
