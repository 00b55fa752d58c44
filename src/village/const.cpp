/*
 * Writes the values with which a game begins into the static state of the village, the lands, the
 * tutorial and the events. setSettings() lays the base, and the settings for the East and for the
 * difficulty then change parts of it. Several of those changes add to what is there, so each needs
 * a fresh base, or they pile up from game to game. No text widget is touched here.
 */
#include "village/const.h"

#include "events/event_state.h"
#include "flow/tutorial.h"
#include "research/technologies.h"
#include "village/evolution.h"
#include "village/lands.h"

namespace {

/// What the easiest difficulty adds to the yield multiplier of every land, and the hardest takes from it.
constexpr double difficultyYieldShare = 0.2;

/// Everybody starts idle, and so the tribe starts hungry.
void settle(int people, int populationCap, int woodCapacity) {
    // All the people are also workers at the centre, so no land may have workers when this runs.
    Village::peopleNum = Village::workersAtCenterNum = people;
    Village::maxPeopleNum = populationCap;
    Village::foodTotalGrowNum = -people;
    lands::wood.capacity = lands::wood.effectiveCapacity = woodCapacity;
}

// The order matters: the loop clears every land, and only then can settle() give the wood its
// capacity of 10. The net food is copied last, since settle() sets it to -8 for 8 people.
void resetLandsAndPeople() {
    for (const Land* land : lands::all) {
        land->workers = land->capacity = land->effectiveCapacity = 0;
        land->yield = land->rawYield = land->finalYield = 0;
        land->yieldMod = land->capacityMod = 1;
    }
    lands::wood.yield = 2;
    settle(8, 12, 10);
    Village::peopleGrowNum = 0;
    Village::finalfoodGrowNum = Village::foodTotalGrowNum;
    Village::foodEatingBonus = 1;
}

void resetEconomy() {
    Village::foodModNum = Village::prodModNum = Village::cultModNum = 1;
    Village::passiveProdBonus = Village::passiveCultBonus = 0.2;
    Village::prodGrowNum = Village::finalprodGrowNum = Village::prodSumNum = 0;
    Village::cultGrowNum = Village::finalcultGrowNum = Village::cultSumNum = 0;
    Village::FoodSumNum = Village::freePeopleSumNum = 0;
    Village::resetPointsNum = 3;

    // Needs the population from resetLandsAndPeople(), which therefore runs first.
    Village::powerNum = Village::finalPowerNum = Village::peopleNum;
    Village::powerBonus = 0;
    Village::powerModNum = Village::riskDebuff = 1;
    Village::correntRisk = Village::beforeRisk = 0;
}

void resetProgress() {
    Village::turnNum = 1;
    // Africa's year for turn 1. yearUpdate() works the year out again from the turn, for either
    // region.
    Village::yearNum = 4000;
    Village::techLevelNum = 1;
    Village::techPointsNum = 0;
    Village::pointsNeedtoTechLevel = Technologies::getReqPointsByTechLevel();
    Village::correntEvolveLevel = 1;
    Village::evolutionPointsNum = 0;
    // Reads the price from the second card, so the evolution screen must have been built before a
    // game is reset.
    Village::needEvolvePoints = Evolution::human2->reqProdPoints;
    Village::prodPriceSandBox = 0;
    Village::sandboxMode = Village::won = Village::lost = false;
}

void resetLessons() {
    Tutorial::tutorialFirstTimeInTech = Tutorial::tutorialFirstTimeInBuild = Tutorial::tutorialFirstTimeInEvol = false;
    Tutorial::tutorialLimit = Tutorial::tutorialNewChar = Tutorial::tutorialNewAction = false;
    Tutorial::tutorialTreatHelp = Tutorial::tutorialTurn15Help = false;
}

void resetEvents() {
    EventState::turnToNextEvent = 5;
    EventState::raidCD = EventState::wasNegative = EventState::eventOnScreen = 0;
    EventState::iceAge = EventState::iceAgeLengthy = EventState::dryAge = EventState::dryAgeLengthy = 0;
    EventState::goldenAge = EventState::saranchaAntiMode = EventState::debuffPopLvlGot = 0;
    EventState::war = EventState::warLength = 0;
    EventState::lastBattleDuringWar = false;
    EventState::riskMod = 1;
    EventState::exp = 0;
    EventState::dynLength = 10;
    EventState::dynastyNum = EventState::dynastyType = 0;
    EventState::assimilation = EventState::assimtoEnd = 0;
    EventState::cultDebuff = 0.3;
    EventState::goodRaidEnemyGoods = EventState::goodRaidEnemyLands = EventState::goodRaidEnemyAggr = 0;
    EventState::goodRaidLandBonus = EventState::goodRaidRiskBonus = 0;
}

// The share is added to the multiplier and not multiplied with it: from 1 it goes to 1.2 or 0.8,
// so a raw yield of 10 becomes 12 or 8.
void addToYieldMultipliers(double share) {
    for (const Land* land : lands::all)
        land->yieldMod += share;
}

} // namespace

// Every region other than the East gets Africa's limit.
int Const::turnLimit(int region) { return region == Region::east ? EAST_TURN_LIMIT : AFRICA_TURN_LIMIT; }

void Const::setSettings() {
    resetLandsAndPeople();
    resetEconomy();
    resetProgress();
    resetLessons();
    resetEvents();
}

void Const::setfEastSettings() {
    // Replaces the population, its cap and the wood's capacity from the base.
    settle(12, 25, 15);
    Village::baseCenterWorkers = whole(Village::peopleNum);
    // Comes on top of the 0.2 from resetEconomy(), which makes 0.4 for each person.
    Village::passiveCultBonus += 0.2;
    Village::correntEvolveLevel = Evolution::stageCount;
    // With the last stage reached there is nothing left to pay for, the same 0 that evol() sets
    // after that stage.
    Village::needEvolvePoints = 0;
}

void Const::setfEasySettings() { addToYieldMultipliers(difficultyYieldShare); }

void Const::setfHardSettings() { addToYieldMultipliers(-difficultyYieldShare); }
