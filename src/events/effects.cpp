/*
 * Applies changes that several events share, together with the refreshes they call for. Amounts
 * are written before the refresh runs, so that it works from the new values. Food and culture
 * factors multiply and so compound, while appetite adds up.
 */
#include "events/effects.h"

#include "events/event_values.h"
#include "events/wording.h"
#include "research/technologies.h"
#include "village/village.h"

void losePeople(int count) { Village::killPeoples(count, Village::lossByEvent); }

Outcome casualties(GameEvent::ResultKind kind, const std::string& text, int count) {
    losePeople(count);
    return {kind, join(text, count)};
}

Arrival welcomePeople(int count) {
    Village::peopleNum += count;
    Arrival arrival = {.settled = count, .passedTheLimit = Village::peopleNum > Village::maxPeopleNum};
    if (arrival.passedTheLimit) {
        // Must be worked out before the population is cut to the limit: 45 people plus 10 at a
        // limit of 50 leave 5 without room, so 5 settle. Without an overflow the old value stays.
        EventValues::tooMuchFood = whole(Village::peopleNum - Village::maxPeopleNum);
        Village::peopleNum = Village::maxPeopleNum;
        arrival.settled -= EventValues::tooMuchFood;
    }
    Village::addPeopleAtCenterFunction(arrival.settled, Village::silently);
    return arrival;
}

void gainTechnology(int levels) {
    increase(Village::techPointsNum, levels);
    increase(Village::techLevelNum, levels);
    Technologies::checkTeches();
}

void gainProduction(int points) {
    Village::prodSumNum += points;
    Village::prodUpdate();
    Village::checkAnyAvailAction();
}

void refreshFoodAndPeople() {
    Village::foodUpdate();
    Village::peopleUpdate();
}

void scaleFood(double factor) {
    Village::foodModNum *= factor;
    refreshFoodAndPeople();
}

void scaleCulture(double factor) {
    Village::cultModNum *= factor;
    Village::cultUpdate();
}

void raiseAppetite(double foodPerPerson) {
    Village::foodEatingBonus += foodPerPerson;
    refreshFoodAndPeople();
}
