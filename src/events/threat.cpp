/*
 * Works out how threatening the neighbours are and keeps the result as a percentage in
 * GameState::correntRisk. The factors for era, late game and difficulty multiply into
 * eraThreatFactor; enemyRisk combines that with a lure from people and turns and divides by the
 * tribe's power. isHighThreat compares the stored percentage with the alarm level of the
 * difficulty, so it is only as fresh as the last call of enemyRisk.
 */
#include "events/threat.h"

#include "events/event_manager.h"
#include "flow/tutorial.h"
#include "village/const.h"
#include "village/game_state.h"
#include "village/whole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

// The factor holds from this turn until a later step replaces it.
struct Step {
    int fromTurn;
    double factor;
};

struct RegionThreat {
    std::array<Step, 3> eras;
    /// From this turn on the factor grows without end, in step with the turns since `growthOrigin`.
    int endlessTurn;
    int growthOrigin;
};

constexpr RegionThreat africa = {.eras = {{{10, 2.5}, {Const::ERA_2_TURN, 6}, {Const::ERA_3_TURN, 15}}},
                                 .endlessTurn = Const::AFRICA_TURN_LIMIT + 1,
                                 .growthOrigin = 87};
constexpr RegionThreat east = {.eras = {{{6, 2.5}, {Const::ERA_5_TURN, 8}, {Const::ERA_6_TURN, 20}}},
                               .endlessTurn = Const::EAST_TURN_LIMIT + 1,
                               .growthOrigin = 104};

// Multiplied on top of the era factor; before turn 200 it is 1.
constexpr Step lateGame[] = {{200, 1.5}, {250, 2}, {300, 4}, {350, 10}, {400, 25}, {450, 50}, {500, 1000}};

struct DifficultyThreat {
    int difficulty;
    double factor;
    int alarmLevel;
};

constexpr DifficultyThreat difficulties[] = {
    {.difficulty = Difficulty::settler, .factor = 0.7, .alarmLevel = 8},
    {.difficulty = Difficulty::chieftain, .factor = 0.9, .alarmLevel = 10},
    {.difficulty = Difficulty::deity, .factor = 1.3, .alarmLevel = 15},
};

const RegionThreat& threatIn(int region) { return region == Region::east ? east : africa; }

DifficultyThreat threatAt(int difficulty) {
    for (const DifficultyThreat& threat : difficulties)
        if (threat.difficulty == difficulty)
            return threat;
    // A difficulty without a row gets a neutral factor, and an alarm level of 0, which
    // isHighThreat takes as no alarm at all.
    return {.difficulty = difficulty, .factor = 1, .alarmLevel = 0};
}

// The last step reached wins, so the steps must be in ascending order of turns. In lateGame, turn
// 260 passes 200 and 250 and yields 2.
double factorAt(int turn, std::span<const Step> steps, double beforeTheFirst) {
    double factor = beforeTheFirst;
    for (const Step& step : steps)
        if (turn >= step.fromTurn)
            factor = step.factor;
    return factor;
}

// Before the first era the factor is 0, which makes the whole product 0.
double eraFactor(const RegionThreat& threat, int turn) {
    if (turn < threat.endlessTurn)
        return factorAt(turn, threat.eras, 0);
    // Without the cast, integer division would drop the fraction. At endlessTurn itself the
    // overrun is exactly 1, and from there its sixth power takes over.
    const double overrun = static_cast<double>(turn) / threat.endlessTurn;
    // Not std::pow, whose last bit differs between devices.
    return (turn - threat.growthOrigin) * 1.8 * overrun * overrun * overrun * overrun * overrun * overrun;
}

bool isFirstEraOfRaids() {
    const auto& eras = threatIn(GameState::terrType).eras;
    return GameState::turnNum >= eras[0].fromTurn && GameState::turnNum < eras[1].fromTurn;
}

// Zero power is handled apart, since 0 / 0 would give NaN. With a risk of 50 and a power of 40 the
// result is 50 * 2.4 / 40 = 3.
double threatAgainst(double risk, double power) {
    if (power == 0)
        return risk > 0 ? std::numeric_limits<double>::infinity() : 0;
    return risk * 2.4 / power;
}

} // namespace

double eraThreatFactor(int region, int difficulty, int turn) {
    return eraFactor(threatIn(region), turn) * factorAt(turn, lateGame, 1) * threatAt(difficulty).factor;
}

// Stores the present risk but returns the one the tribe would face with its power lowered by val
// times powerModNum.
double EventManager::enemyRisk(int val) {
    if (isFirstEraOfRaids())
        Tutorial::checkWindow(Tutorial::firstThreat);
    // A debuff of 0 would wipe out the risk and a NaN would spread through it, so both are
    // replaced for good before the product is formed.
    if (GameState::riskDebuff == 0 || std::isnan(GameState::riskDebuff))
        GameState::riskDebuff = 1;
    eraRiskMod = eraThreatFactor(GameState::terrType, GameState::difficultID, GameState::turnNum);

    // 900 people on turn 100 make a lure of 300.
    const int lure = whole((GameState::peopleNum + GameState::turnNum) * 0.3);
    const double risk = lure * eraRiskMod * riskMod * GameState::riskDebuff;
    // The added 1 keeps the divisor above zero for a tribe without power.
    const double power = GameState::finalPowerNum + 1;
    // Only the stored value is held between 0 and 100; the returned one may go beyond.
    GameState::correntRisk = std::min(100.0, std::max(0.0, threatAgainst(risk, power)));
    return threatAgainst(risk, power - val * GameState::powerModNum);
}

// Without the first test, a level of 0 would raise the alarm at any risk.
bool EventManager::isHighThreat() { return getHighThreat() > 0 && GameState::correntRisk >= getHighThreat(); }

int EventManager::getHighThreat() { return threatAt(GameState::difficultID).alarmLevel; }
