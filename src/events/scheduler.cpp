/*
 * Decides at each check whether an event comes, and raises at most one. eventCheck gives way first
 * to year zero and then to the rating panel; only after those does it refresh the risk, move the
 * counters and ask chooseEvent. chooseEvent goes through the causes in a fixed order, from raid to
 * overpopulation, and counts down to the periodic draw only when none applies. An early return
 * therefore also leaves the later counters and draws untouched, which matters for replaying saved
 * games.
 */
#include "events/event_manager.h"

#include "events/pools.h"
#include "events/rolls.h"
#include "flow/promo_panel.h"
#include "village/const.h"
#include "village/game_state.h"

#include <array>

namespace {

constexpr int lastTurnWithoutRaids = 10;
/// Under such a threat raiders grant no pause.
constexpr double relentlessThreat = 20;

constexpr std::array overpopulationRungs = {80'000,     200'000,     500'000,     1'000'000,  2'000'000,
                                            5'000'000,  10'000'000,  20'000'000,  50'000'000, 60'000'000,
                                            80'000'000, 100'000'000, 150'000'000, 200'000'000};

bool isYearZero() { return GameState::turnNum == (GameState::isEast() ? Const::END_BC2_TURN : Const::END_BC1_TURN); }

// Zero means not running for the two ages, the dynasty and the raid pause, so those are left alone
// at 0. The ages count up, the others down.
void moveCounters() {
    if (EventState::iceAgeLengthy > 0)
        increase(EventState::iceAgeLengthy, 1);
    if (EventState::dryAgeLengthy > 0)
        increase(EventState::dryAgeLengthy, 1);
    if (EventState::war == 1)
        increase(EventState::warLength, -1);
    if (EventState::dynLength != 0)
        increase(EventState::dynLength, -1);
    if (EventState::assimilation == 1)
        increase(EventState::assimtoEnd, -1);
    if (EventState::raidCD != 0)
        increase(EventState::raidCD, -1);
}

/// Always takes its draw.
bool raidersApproach() {
    // The comparison is strict: a beforeRisk of 30 lets rolls 1 to 29 through. The turn is tested
    // after the draw, so the quiet early turns move the stream on as well.
    const int raidRoll = whole(Utils::random() * 100) + 1;
    return raidRoll < GameState::beforeRisk && GameState::turnNum > lastTurnWithoutRaids;
}

// debuffPopLvlGot is the index of the next rung: at 2 the tribe needs 500,000 people. Past the
// last rung, or below 0, nothing more is due. The index is not advanced here.
bool hasReachedNextRung() {
    const int passed = EventState::debuffPopLvlGot;
    return passed >= 0 && passed < std::ssize(overpopulationRungs) &&
           GameState::peopleNum >= overpopulationRungs[passed];
}

/// Whatever comes before the periodic event puts it off by a check, even a raid that the pause holds back.
std::optional<int> chooseEvent() {
    if (raidersApproach()) {
        const bool paused = EventState::raidCD > 0 && GameState::beforeRisk < relentlessThreat;
        return paused ? std::nullopt : std::optional<int>(EventId::raid);
    }
    // The flag flips on each pass, so a war that has run down first brings ourAttack and, at the
    // next pass, endOfWar.
    if (EventState::war == 1 && EventState::warLength <= 1) {
        EventState::lastBattleDuringWar = !EventState::lastBattleDuringWar;
        return EventState::lastBattleDuringWar ? EventId::ourAttack : EventId::endOfWar;
    }
    // A dynLength of 0 counts as due too, although moveCounters leaves it alone.
    if (GameState::isEast() && EventState::dynLength <= 1)
        return EventId::newDynasty;
    if (EventState::assimilation == 1 && EventState::assimtoEnd <= 1)
        return EventId::assimilationDone;
    if (hasReachedNextRung())
        return EventId::overpopulation;

    // Set to 7, the countdown lets six checks pass and draws on the seventh.
    increase(EventState::turnToNextEvent, -1);
    if (EventState::turnToNextEvent != 0)
        return std::nullopt;
    // Always 7, but the draw moves the stream on.
    EventState::turnToNextEvent = 6 + roll(1);
    // This draw must stay after the one for the countdown, or a loaded game would get other
    // events.
    return drawPeriodicEvent();
}

} // namespace

void EventManager::eventCheck() {
    if (isYearZero())
        return genereEvent(EventId::yearZero);
    if (PromoPanel::checkRateIt())
        return;
    enemyRisk();
    moveCounters();
    if (const std::optional<int> id = chooseEvent())
        genereEvent(*id);
}
