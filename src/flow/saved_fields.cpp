/*
 * Ties each scalar key of a save to the address of a live variable and to the range that a stored
 * value must lie in. Writing reads through the addresses, checking only compares with the ranges,
 * and loading assigns through the same addresses, so one entry serves all three. The ranges are
 * wide where a value is worked out again or can do no harm, and narrow where the game counts up to
 * the value or chooses by it.
 */
#include "flow/saved_fields.h"

#include "events/event_state.h"
#include "flow/tutorial.h"
#include "village/evolution.h"
#include "village/game_state.h"

namespace {

// Both bounds stay infinite and the flag lets not-a-number in, so a real field takes whatever
// decodes. A whole field is still held to 32 bits by its decoder.
constexpr SavedRange anything = {.allowsNotANumber = true};
/// The first refresh after a load works it out anew.
constexpr SavedRange derived = anything;
// Takes both infinities but not not-a-number, which the default flag refuses.
constexpr SavedRange anyNumber = {};
/// Includes infinity: a capacity multiplier is squared by each new territory, and gets there in the endless mode.
constexpr SavedRange notNegative = {.lowest = 0};
// Refuses 0, negative numbers and not-a-number. In a real field infinity still passes.
constexpr SavedRange fromOne = {.lowest = 1};
// Both ends belong to the range: 0 and 1 pass, 1.01 does not.
constexpr SavedRange share = {0, 1};
// The same interval, but not-a-number passes too; it is stored as null.
constexpr SavedRange shareOrUnset = {0, 1, true};
/// Counting stops at the 32-bit limits, so any whole number can go on.
constexpr SavedRange counter = anyNumber;
// The first turn is number 1, so a stored 0 is refused.
constexpr SavedRange turns = fromOne;
// A land of infinite yield where nobody works makes not-a-number, and through it the people and the stocks.
constexpr SavedRange people = {0, 1e12, true};
/// Refugees are weighed against the people, and through not-a-number people so are their debuff and the culture.
constexpr SavedRange cultureFactor = {.lowest = 0, .allowsNotANumber = true};
// Unlike culture, these stocks have no upper limit, and may be negative or infinite.
constexpr SavedRange stock = anything;
/// The stock is turned into levels one threshold at a time, which must come to an end.
constexpr SavedRange culture = {0, 1e12, true};
// Both ends are included, and both seeds share this range.
constexpr SavedRange seeds = {1, 1001};
// Only the two ends are compared, so this relies on africa being the lowest region and east the
// highest. A region numbered outside them would need a wider range before its games could be
// saved.
constexpr SavedRange regions = {Region::africa, Region::east};
// The score is multiplied by half the difficulty, so a number outside this scale would distort it.
constexpr SavedRange difficulties = {Difficulty::settler, Difficulty::deity};
// Level 0 is refused because the first stage is taken from the start. The upper end is also where
// the comparison of the level with humansArray stops.
constexpr SavedRange stages = {1, Evolution::stageCount};

// Makes the key text and the address from one name: KEY(GameState, turnNum) gives "turnNum" and
// &GameState::turnNum. Renaming a variable therefore renames its key, and saves with the old key
// are refused as missing it. The owner is not part of the key, so a name may appear only once
// across all owners.
#define KEY(owner, name) #name, &owner::name

// Each key listed here is required on loading, so a new entry makes saves written without it count
// as damaged. An entry without a range gets the default one, which a flag passes as 0 or 1 and a
// text never meets; for these only the kind of value is checked. The variable's own type picks the
// decoder, so changing it from double to int makes stored fractions fail. The order matters only
// for which fault is reported first.
constexpr SavedField fields[] = {
    {KEY(GameState, turnNum), turns},
    {KEY(GameState, yearNum), derived},
    {KEY(GameState, peopleNum), people},
    {KEY(GameState, maxPeopleNum), notNegative},
    {KEY(GameState, foodTotalGrowNum), derived},
    {KEY(GameState, foodModNum), notNegative},
    {KEY(GameState, finalfoodGrowNum), derived},
    {KEY(GameState, peopleGrowNum), derived},
    {KEY(GameState, FoodSumNum), anything},
    {KEY(GameState, freePeopleSumNum), anything},
    {KEY(GameState, prodGrowNum), derived},
    {KEY(GameState, prodModNum), notNegative},
    {KEY(GameState, finalprodGrowNum), derived},
    {KEY(GameState, cultGrowNum), derived},
    {KEY(GameState, cultModNum), cultureFactor},
    {KEY(GameState, finalcultGrowNum), derived},
    {KEY(GameState, powerNum), derived},
    {KEY(GameState, powerModNum), notNegative},
    {KEY(GameState, correntRisk), derived},
    {KEY(GameState, beforeRisk), anything},
    {KEY(GameState, finalPowerNum), derived},
    {KEY(GameState, cultSumNum), culture},
    {KEY(GameState, prodSumNum), stock},
    {KEY(GameState, techPointsNum), anyNumber},
    {KEY(GameState, resetPointsNum), anything},
    {KEY(GameState, techLevelNum), fromOne},
    {KEY(GameState, evolutionPointsNum), stock},
    {KEY(GameState, pointsNeedtoTechLevel), fromOne},
    {KEY(GameState, passiveCultBonus), notNegative},
    {KEY(GameState, passiveProdBonus), notNegative},
    {KEY(GameState, workersAtCenterNum), notNegative},
    {KEY(GameState, baseCenterWorkers), anything},

    {KEY(GameState, workersAtWoodNum), notNegative},
    {KEY(GameState, foodFromWoodNum), notNegative},
    {KEY(GameState, foodAtWoodNum), derived},
    {KEY(GameState, foodAtWoodModNum), notNegative},
    {KEY(GameState, finalfoodAtWoodNum), derived},
    {KEY(GameState, maxWorkersAtWoodNum), notNegative},
    {KEY(GameState, maxWorkersAtWoodModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtWoodModNum), derived},

    {KEY(GameState, workersAtSavannaNum), notNegative},
    {KEY(GameState, foodFromSavannaNum), notNegative},
    {KEY(GameState, foodAtSavannaNum), derived},
    {KEY(GameState, foodAtSavannaModNum), notNegative},
    {KEY(GameState, finalfoodAtSavannaNum), derived},
    {KEY(GameState, maxWorkersAtSavannaNum), notNegative},
    {KEY(GameState, maxWorkersAtSavannaModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtSavannaModNum), derived},

    {KEY(GameState, workersAtRiverNum), notNegative},
    {KEY(GameState, foodFromRiverNum), notNegative},
    {KEY(GameState, foodAtRiverNum), derived},
    {KEY(GameState, foodAtRiverModNum), notNegative},
    {KEY(GameState, finalfoodAtRiverNum), derived},
    {KEY(GameState, maxWorkersAtRiverNum), notNegative},
    {KEY(GameState, maxWorkersAtRiverModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtRiverModNum), derived},

    {KEY(GameState, workersAtPlantNum), notNegative},
    {KEY(GameState, foodFromPlantNum), notNegative},
    {KEY(GameState, foodAtPlantNum), derived},
    {KEY(GameState, foodAtPlantModNum), notNegative},
    {KEY(GameState, finalfoodAtPlantNum), derived},
    {KEY(GameState, maxWorkersAtPlantNum), notNegative},
    {KEY(GameState, maxWorkersAtPlantModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtPlantModNum), derived},

    {KEY(GameState, workersAtMountNum), notNegative},
    {KEY(GameState, prodAtMountNum), derived},
    {KEY(GameState, prodAtMountModNum), notNegative},
    {KEY(GameState, prodFromMountNum), notNegative},
    {KEY(GameState, finalprodAtMountNum), derived},
    {KEY(GameState, maxWorkersAtMountNum), notNegative},
    {KEY(GameState, maxWorkersAtMountModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtMountModNum), derived},

    {KEY(GameState, workersAtDesertNum), notNegative},
    {KEY(GameState, cultAtDesertNum), derived},
    {KEY(GameState, cultAtDesertModNum), notNegative},
    {KEY(GameState, cultFromDesertNum), notNegative},
    {KEY(GameState, finalcultAtDesertNum), derived},
    {KEY(GameState, maxWorkersAtDesertNum), notNegative},
    {KEY(GameState, maxWorkersAtDesertModNum), notNegative},
    {KEY(GameState, maxFinalWorkersAtDesertModNum), derived},

    {KEY(GameState, terrType), regions},
    {KEY(GameState, difficultID), difficulties},
    {KEY(GameState, tutorialMode)},
    {KEY(GameState, wasTutorialModeSelected)},
    {KEY(GameState, tribeName)},
    {KEY(GameState, sandboxMode)},
    {KEY(GameState, foodEatingBonus), notNegative},
    {KEY(GameState, powerBonus), notNegative},
    {KEY(GameState, needEvolvePoints), notNegative},
    {KEY(GameState, correntEvolveLevel), stages},
    {KEY(GameState, won)},
    {KEY(GameState, lost)},
    {KEY(GameState, rndSeed), seeds},
    {KEY(GameState, rndSeed2), seeds},
    {KEY(GameState, prodPriceSandBox), notNegative},

    {KEY(Tutorial, tutorialFirstTimeInTech)},
    {KEY(Tutorial, tutorialFirstTimeInBuild)},
    {KEY(Tutorial, tutorialFirstTimeInEvol)},
    {KEY(Tutorial, tutorialLimit)},
    {KEY(Tutorial, tutorialNewChar)},
    {KEY(Tutorial, tutorialNewAction)},
    {KEY(Tutorial, tutorialTreatHelp)},
    {KEY(Tutorial, tutorialTurn15Help)},

    {KEY(EventState, turnToNextEvent), counter},
    {KEY(EventState, iceAge), counter},
    {KEY(EventState, iceAgeLengthy), counter},
    {KEY(EventState, dryAgeLengthy), counter},
    {KEY(EventState, dryAge), counter},
    {KEY(EventState, goldenAge), counter},
    {KEY(EventState, war), counter},
    {KEY(EventState, warLength), counter},
    {KEY(EventState, wasNegative), counter},
    {KEY(EventState, riskMod), notNegative},
    {KEY(EventState, eventOnScreen), anything},
    {KEY(EventState, dynastyNum), counter},
    {KEY(EventState, dynastyType), counter},
    {KEY(EventState, saranchaAntiMode), counter},
    {KEY(EventState, assimilation), counter},
    {KEY(EventState, assimtoEnd), counter},
    {KEY(EventState, cultDebuff), shareOrUnset},
    {KEY(EventState, goodRaidEnemyGoods), counter},
    {KEY(EventState, goodRaidEnemyLands), counter},
    {KEY(EventState, goodRaidEnemyAggr), counter},
    {KEY(EventState, goodRaidLandBonus), share},
    {KEY(EventState, goodRaidRiskBonus), share},
    {KEY(EventState, lastBattleDuringWar)},
    {KEY(EventState, goldenAgeBonus), shareOrUnset},
    {KEY(GameState, riskDebuff), anything},
    {KEY(EventState, raidCD), counter},
    {KEY(EventState, dynLength), counter},
    {KEY(EventState, debuffPopLvlGot), counter},
};

#undef KEY

} // namespace

// The table lives as long as the program, so the span stays valid. The entries are constant, but
// the variables they point to can be written.
std::span<const SavedField> savedFields() { return fields; }
