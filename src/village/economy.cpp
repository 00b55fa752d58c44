/*
 * Recomputes what the tribe makes, eats and risks in a turn, and writes the figures into the
 * panels. The lands come first, because production and culture build on their final yields; the
 * food then gives the change in people, and the capped population feeds the other incomes. Incomes
 * are worked out and shown here but not added to the stocks. All of it works on shared static
 * state, so a single update called alone uses whatever the others left behind.
 */
#include "events/event_manager.h"
#include "flow/tutorial.h"
#include "shell/preloader.h"
#include "ui/super_text.h"
#include "village/lands.h"
#include "village/map_manager.h"
#include "village/number_display.h"

#include <algorithm>

namespace {

/// Twenty net food make one person.
constexpr double peoplePerFood = 0.05;
constexpr double largestIncome = std::numeric_limits<int>::max();

// Any resource that is neither food nor production counts as culture.
double multiplierOf(Resource resource) {
    if (resource == Resource::food)
        return Village::foodModNum;
    return resource == Resource::production ? Village::prodModNum : Village::cultModNum;
}

/// What a land and the tribe as a whole make in a turn, before the global multiplier.
double incomeFrom(const Land& land, double perPerson) {
    // The whole population counts here, not only the workers: a yield of 10 with 8 people at 0.2
    // each makes 11.6.
    return std::min(land.finalYield + Village::peopleNum * perPerson, largestIncome);
}

std::string withSign(double change) { return (change > 0 ? "+" : "") + Village::KCheck(change); }

std::string stockReadout(double stock, int decimals, double income) {
    // Without people the panel reads zero, whatever the stock holds; the stock itself stays as it
    // is.
    if (Village::peopleNum <= 0)
        return "0\n+0";
    return Village::KCheck(stock, decimals) + "\n+" + Village::KCheck(income);
}

} // namespace

void Village::updateAllPanels() {
    turnUpdate();
    yearUpdate();
    updateAllMiniPanels();
    updateAllTopPanels();
}

void Village::updateAllMiniPanels() {
    centerUpdate();
    woodUpdate();
    savannaUpdate();
    riverUpdate();
    plantUpdate();
    mountUpdate();
    desertUpdate();
}

void Village::updateAllTopPanels() {
    // The people's change follows from the food, and production and culture from the population as capped.
    foodUpdate();
    peopleUpdate();
    prodUpdate();
    cultUpdate();
    // centerUpdate() has already done this once, but the lands may have sent workers home since
    // then.
    powerUpdate();
}

void Village::centerUpdate() {
    // Must come first, as finalPowerNum is shown two lines below.
    powerUpdate();
    workersAtCenterText->setText(KCheck(workersAtCenterNum));
    powerAtCenterText->setText(KCheck(finalPowerNum));
    MapManager::showIdlePeople();
    Tutorial::tutorialCheck(Tutorial::workAreas);
}

void Village::landUpdate(const Land& land) {
    // Workers who are sent home below still count in the yield until the next refresh.
    land.rawYield = land.workers * land.yield;
    // With 7 workers, a yield of 2 and a multiplier of 1.2 the raw yield is 14 and the final one
    // 16.8.
    land.finalYield = land.rawYield * land.yieldMod;
    land.effectiveCapacity = whole(land.capacity * land.capacityMod);

    const int surplus = whole(static_cast<double>(land.workers) - land.effectiveCapacity);
    // With 7 workers and room for 5, two go back to the centre and 5 stay.
    if (surplus > 0) {
        land.workers -= surplus;
        addPeopleAtCenterFunction(surplus, silently);
    }

    land.workersText->setText(KCheck(land.workers) + "/" + KCheck(land.effectiveCapacity));
    // The global multiplier goes into the text only. finalYield stays without it, because
    // prodUpdate() and cultUpdate() apply it to the whole income and would otherwise count it
    // twice.
    land.yieldText->setText(KCheck(land.finalYield * multiplierOf(land.resource)));
    MapManager::showWorkers(land);
}

void Village::woodUpdate() { landUpdate(lands::wood); }
void Village::savannaUpdate() { landUpdate(lands::savanna); }
void Village::riverUpdate() { landUpdate(lands::river); }
void Village::plantUpdate() { landUpdate(lands::plant); }
void Village::mountUpdate() { landUpdate(lands::mount); }
void Village::desertUpdate() { landUpdate(lands::desert); }

void Village::foodUpdate() {
    foodTotalGrowNum = finalfoodAtWoodNum + finalfoodAtSavannaNum + finalfoodAtRiverNum + finalfoodAtPlantNum;
    // The multiplier raises the harvest but not what is eaten: 20 food at 1.1 with 8 people eating
    // 1 each leaves 22 - 8 = 14.
    finalfoodGrowNum = foodTotalGrowNum * foodModNum - whole(peopleNum) * foodEatingBonus;
    infoDescFood->setText(peopleNum <= 0 ? "0" : withSign(finalfoodGrowNum));
}

// Works out the growth without applying it: 14 net food show as +0.7 people. The population is
// then kept at 0 or between 1 and its cap. Less than one person counts as none, so that
// stockReadout() sees an empty tribe and not a fraction.
void Village::peopleUpdate() {
    peopleGrowNum = peoplePerFood * finalfoodGrowNum;
    if (peopleNum > maxPeopleNum)
        peopleNum = maxPeopleNum;
    else if (peopleNum < 1)
        peopleNum = 0;
    infoDescPeople->setText(KCheck(peopleNum) + "/" + KCheck(maxPeopleNum) + "\n(" + withSign(peopleGrowNum) + ")");
    Tutorial::warningCheck(Tutorial::peopleWarnings);
}

void Village::prodUpdate() {
    prodGrowNum = incomeFrom(lands::mount, passiveProdBonus);
    // Capped a second time, since the multiplier can lift a capped income over the limit again.
    finalprodGrowNum = std::min(prodGrowNum * prodModNum, largestIncome);
    infoDescProduction->setText(stockReadout(prodSumNum, 2, finalprodGrowNum));
}

void Village::cultUpdate() {
    cultGrowNum = incomeFrom(lands::desert, passiveCultBonus);
    finalcultGrowNum = std::min(cultGrowNum * cultModNum, largestIncome);
    infoDescCulture->setText(stockReadout(cultSumNum, 1, finalcultGrowNum));
}

void Village::powerUpdate() {
    powerNum = workersAtCenterNum + powerBonus;
    finalPowerNum = powerNum * powerModNum;
    // An infinite power times 0 is not a number, and would spread to every figure computed from
    // it.
    if (std::isnan(finalPowerNum))
        finalPowerNum = 0;

    EventManager::enemyRisk();
    // Clamped before the text and the check for a high threat, so that neither sees a negative
    // risk.
    correntRisk = std::max(correntRisk, 0.0);
    const std::string threat = KCheck(correntRisk) + "%";
    infoDescPower->setText(EventManager::isHighThreat() ? "<font color='#FF4040'>" + threat + "</font>" : threat);

    Tutorial::warningCheck(Tutorial::threatWarning);
    Tutorial::tutorialCheck(Tutorial::workAreas);
}

void Village::checkAllWorkers() {
    MapManager::showIdlePeople();
    for (const Land* land : lands::all)
        MapManager::showWorkers(*land);
}

// Only the power can be changed this way; other resources and operations have no effect. The steps
// multiply, so a minus does not undo an equal plus: + 0.2 and then - 0.2 leave 1.2 * 0.8 = 0.96.
void Village::changeModRes(std::string_view resource, std::string_view operation, double value) {
    if (resource != "Power")
        return;
    if (operation == "+")
        powerModNum *= 1 + value;
    else if (operation == "-")
        powerModNum *= 1 - value;
}

std::string Village::KCheck(double number, int fixLeng) { return quantityText(number, fixLeng, Preloader::language); }
