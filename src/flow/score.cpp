#include "flow/score.h"

#include "village/const.h"
#include "village/game_state.h"
#include "village/whole.h"

#include <algorithm>
#include <array>

namespace {

struct ScoreRules {
    double perPerson;
    double perTechLevel;
    double perYield;
    int turnLimit;
    /// The totals from which each star is lit.
    std::array<int, 5> stars;
};

constexpr ScoreRules africa = {.perPerson = 1,
                               .perTechLevel = 30,
                               .perYield = 0.2,
                               .turnLimit = Const::AFRICA_TURN_LIMIT,
                               .stars = {1000, 2000, 3000, 4000, 5000}};
constexpr ScoreRules east = {.perPerson = 0.01,
                             .perTechLevel = 20,
                             .perYield = 0.002,
                             .turnLimit = Const::EAST_TURN_LIMIT,
                             .stars = {1000, 2000, 3000, 4000, 6100}};

constexpr double perBuildingLevel = 100;
constexpr double perEvolution = 200;
constexpr double perTurnLeft = 200;
/// The peoples of the East start at the last stage.
constexpr int lastStage = 5;

const ScoreRules& rulesOf(int region) { return region == Region::africa ? africa : east; }

} // namespace

Scores scoresOf(const Achievements& game) {
    const ScoreRules& rules = rulesOf(game.region);
    const double stage = game.region == Region::africa ? game.evolutionLevel : lastStage;
    Scores scores = {
        .people = whole(game.people * rules.perPerson),
        .technologies = whole(game.techLevel * rules.perTechLevel),
        .buildings = whole(game.buildingLevels * perBuildingLevel),
        .evolution = whole((stage - 1) * perEvolution),
        .resources = whole(game.yields * rules.perYield),
        .turns = game.won ? whole((rules.turnLimit - game.turn) * perTurnLeft) : 0,
        .difficultyFactor = 0.5 * game.difficulty,
    };
    const double sum = static_cast<double>(scores.people) + scores.technologies + scores.buildings + scores.evolution +
                       scores.resources + scores.turns;
    scores.total = whole(sum * scores.difficultyFactor);
    return scores;
}

int starsFor(int total, int region) {
    const auto& stars = rulesOf(region).stars;
    return static_cast<int>(std::upper_bound(stars.begin(), stars.end(), total) - stars.begin());
}

int turnLimit(int region) { return rulesOf(region).turnLimit; }
