#include "events/utils.h"

#include "village/game_state.h"
#include "village/whole.h"

#include <cmath>
#include <cstdint>

namespace {

/// Multiplied by, never divided by: the two differ in the last bit.
constexpr double ratio = 1.0 / 2147483647;

/// Shuffles the state's bits and returns their value, negated.
double step(int& state) {
    auto bits = static_cast<std::uint32_t>(state);
    bits ^= bits << 21;
    bits ^= bits >> 3;
    bits ^= bits << 4;
    state = static_cast<std::int32_t>(bits);
    return std::abs(static_cast<double>(state)) * -ratio;
}

/// Only a value's thousandths are kept, so a stream soon runs in a short cycle. Saved games rely on that.
double reseed(int& state, double value) {
    state = whole(value * 1000 + 1);
    return value;
}

} // namespace

double Utils::random() { return reseed(GameState::rndSeed, -rand()); }

double Utils::random2() { return reseed(GameState::rndSeed2, -rand2()); }

double Utils::rand() { return step(GameState::rndSeed); }

double Utils::rand2() { return step(GameState::rndSeed2); }
