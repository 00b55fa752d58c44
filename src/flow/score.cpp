/*
 * Adds up six kinds of points under the rules of the region, multiplies the sum by a factor for
 * the difficulty, and counts the stars that the total reaches. Nothing is stored, so equal
 * achievements give equal scores.
 */
#include "flow/score.h"

#include "village/const.h"
#include "village/evolution.h"
#include "village/game_state.h"
#include "village/whole.h"

#include <algorithm>
#include <array>

namespace {

struct ScoreRules {
    double perPerson;
    double perTechLevel;
    double perYield;
    /// The totals from which each star is lit.
    std::array<int, 5> stars;
};

constexpr ScoreRules africa = {
    .perPerson = 1, .perTechLevel = 30, .perYield = 0.2, .stars = {1000, 2000, 3000, 4000, 5000}};
constexpr ScoreRules east = {
    .perPerson = 0.01, .perTechLevel = 20, .perYield = 0.002, .stars = {1000, 2000, 3000, 4000, 6100}};

constexpr double perBuildingLevel = 100;
constexpr double perEvolution = 200;
constexpr double perTurnLeft = 200;

const ScoreRules& rulesOf(int region) { return region == Region::africa ? africa : east; }

} // namespace

Scores scoresOf(const Achievements& game) {
    const ScoreRules& rules = rulesOf(game.region);
    // The peoples of the East start at the last stage.
    const double stage = game.region == Region::africa ? game.evolutionLevel : Evolution::stageCount;
    Scores scores = {
        .people = whole(game.people * rules.perPerson),
        .technologies = whole(game.techLevel * rules.perTechLevel),
        .buildings = whole(game.buildingLevels * perBuildingLevel),
        .evolution = whole((stage - 1) * perEvolution),
        .resources = whole(game.yields * rules.perYield),
        .turns = game.won ? whole((Const::turnLimit(game.region) - game.turn) * perTurnLeft) : 0,
        .difficultyFactor = 0.5 * game.difficulty,
    };
    // The first operand is made a double so that the whole addition runs in reals; six large int
    // parts could overflow before whole sees them.
    const int sum = whole(static_cast<double>(scores.people) + scores.technologies + scores.buildings +
                          scores.evolution + scores.resources + scores.turns);
    // Difficulty 2 gives a factor of 1 and leaves the sum as it is, while difficulty 1 halves it.
    scores.total = whole(sum * scores.difficultyFactor);
    return scores;
}

int starsFor(int total, int region) {
    const auto& stars = rulesOf(region).stars;
    // Counts the thresholds not above the total, which needs them in ascending order. In Africa
    // 2999 gives 2 stars and 3000 gives 3.
    return static_cast<int>(std::upper_bound(stars.begin(), stars.end(), total) - stars.begin());
}
