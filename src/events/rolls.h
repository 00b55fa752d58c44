#pragma once

#include "events/event_values.h"
#include "events/utils.h"
#include "village/whole.h"

#include <initializer_list>

/// From 1 to `ways`, on the event stream.
inline int roll(int ways) { return whole(Utils::random() * ways + 1); }

/// From 1 to `ways`, on the outcome stream.
inline int outcomeRoll(int ways) { return whole(Utils::random2() * ways + 1); }

/// Makes a percent roll on the outcome stream. A sure thing takes its draw too.
inline bool succeeds(int chance, int needed = 100) {
    EventValues::winVar = whole(Utils::random2() * 100 + chance);
    return EventValues::winVar >= needed;
}

/// The value for a tier, which counts from 1.
template <class Value>
Value byTier(int tier, std::initializer_list<Value> values) {
    return values.begin()[tier - 1];
}

/// The chance in percent of getting the better of a low, a medium or a high danger.
inline int chanceAgainst(int tier) { return byTier(tier, {100, 70, 40}); }

/// The chance of a choice that nothing in the dialog has a bearing on.
inline constexpr int evenChance = 50;
