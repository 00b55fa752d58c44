/*
 * Draws the id of one periodic event and raises nothing itself. drawPeriodicEvent splits by
 * region; each region's function first deals with what is already going on, such as an overlong
 * ice age, a drought or a war, and otherwise takes one entry from a gentle, an early or a full
 * list. The lists are built afresh for each draw from the saved state, so a row's event can change
 * while the number of rows in a list stays fixed.
 */
#include "events/pools.h"

#include "events/event_id.h"
#include "events/event_state.h"
#include "events/rolls.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "village/game_state.h"

#include <vector>

namespace {

/// Event ids, all equally likely. Saved games rely on their order.
using Pool = std::vector<int>;

/// Up to this turn nothing bad is drawn.
constexpr int lastEarlyTurn = 20;
// The full eastern list is first reached on turn 21, so only on that turn does this row hold a
// second upperClass instead.
constexpr int firstTurnOfRevolts = 22;
/// An older ice age or drought ends with the next periodic event.
constexpr int longestHardTimes = 14;

// The rows that depend on the situation.
int huntIfKnown() { return Technologies::tech8->level() > 0 ? EventId::greatHunt : EventId::newResource; }
int tradeIfKnown() { return Technologies::tech15->level() > 0 ? EventId::tradeRoutes : EventId::newResource; }
int refugeesIfNoneCame() { return EventState::assimilation == 0 ? EventId::refugees : EventId::newTerritory; }
// A running ice age cannot start again, so the row then falls back to the given event and is not
// dropped.
int coldWaveOr(int otherwise) { return EventState::iceAge == 0 ? EventId::coldWave : otherwise; }

Pool africaGentlePool() {
    return {EventId::newTerritory, EventId::newResource, huntIfKnown(), EventId::friendlyNomads, EventId::raidOnEnemy};
}

// Seven rows. With build1 at level 0 and no ice age, the first and fourth rows are both coldWave,
// which makes it 2 in 7.
Pool africaFullPool() {
    return {
        Buildings::build1->level() > 0 ? EventId::hurricane : coldWaveOr(EventId::newResource),
        EventId::newTerritory,
        EventId::newResource,
        coldWaveOr(EventId::warming),
        huntIfKnown(),
        EventId::friendlyNomads,
        EventId::raidOnEnemy,
    };
}

Pool eastEarlyPool() {
    return {EventId::newTerritory, EventId::newResource, EventId::upperClass, refugeesIfNoneCame()};
}

Pool eastGentlePool() {
    return {EventId::newTerritory, EventId::newResource, EventId::upperClass, EventId::elder,
            refugeesIfNoneCame(),  tradeIfKnown(),       EventId::raidOnEnemy};
}

// Fourteen rows, whatever the state. With saranchaAntiMode set and tech15 at level 0, both trade
// rows become newResource, which then has 3 chances in 14.
Pool eastFullPool() {
    return {
        EventId::newTerritory,
        EventId::epidemic,
        EventId::newResource,
        EventState::dryAge == 0 ? EventId::drought : EventId::endOfDrought,
        EventId::war,
        EventState::goldenAge == 0 ? EventId::goldenAge : EventId::endOfGoldenAge,
        EventId::upperClass,
        EventId::elder,
        EventId::omen,
        refugeesIfNoneCame(),
        EventState::saranchaAntiMode == 0 ? EventId::locusts : tradeIfKnown(),
        tradeIfKnown(),
        GameState::turnNum >= firstTurnOfRevolts ? EventId::revolt : EventId::upperClass,
        EventId::raidOnEnemy,
    };
}

// A roll counts from 1 and the rows from 0: of seven rows, a roll of 7 takes index 6. An index
// outside the list would throw.
int drawFrom(const Pool& pool) { return pool.at(roll(static_cast<int>(pool.size())) - 1); }

int drawInAfrica() {
    if (EventState::iceAgeLengthy > longestHardTimes)
        return EventId::warming;
    // After a negative event the gentle list is used on late turns too.
    const bool gently = EventState::wasNegative == 1 || GameState::turnNum <= lastEarlyTurn;
    return drawFrom(gently ? africaGentlePool() : africaFullPool());
}

std::optional<int> drawInEast() {
    // An overlong drought ends even in wartime, and without taking a draw.
    if (EventState::dryAgeLengthy > longestHardTimes)
        return EventId::endOfDrought;
    // War comes before the early-turn check. One roll in four brings ourAttack; the other three
    // bring no event, but the draw is spent all the same.
    if (EventState::war == 1)
        return roll(4) == 1 ? std::optional<int>(EventId::ourAttack) : std::nullopt;
    if (GameState::turnNum <= lastEarlyTurn)
        return drawFrom(eastEarlyPool());
    return drawFrom(EventState::wasNegative == 1 ? eastGentlePool() : eastFullPool());
}

} // namespace

std::optional<int> drawPeriodicEvent() { return GameState::isEast() ? drawInEast() : drawInAfrica(); }
