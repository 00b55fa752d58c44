/*
 * Turns an event's id into the script that runs it. The table stores addresses of the script
 * objects that the catalogue's sources define, so a lookup copies no script. The reference handed
 * out stays good for the whole run, because the scripts are globals.
 */
#include "events/catalogue/catalogue.h"

#include <map>

const EventScript& catalogue::script(int id) {
    // Built on the first call and then kept. If an id stood here twice, the first entry would win
    // silently.
    static const std::map<int, const EventScript*> scripts = {
        {EventId::coldWave, &coldWave},
        {EventId::warming, &warming},
        {EventId::hurricane, &hurricane},
        {EventId::newTerritory, &newTerritory},
        {EventId::newResource, &newResource},
        {EventId::greatHunt, &greatHunt},
        {EventId::friendlyNomads, &friendlyNomads},
        {EventId::raid, &raid},
        {EventId::epidemic, &epidemic},
        {EventId::drought, &drought},
        {EventId::endOfDrought, &endOfDrought},
        {EventId::war, &war},
        {EventId::endOfWar, &endOfWar},
        {EventId::ourAttack, &ourAttack},
        {EventId::goldenAge, &goldenAge},
        {EventId::endOfGoldenAge, &endOfGoldenAge},
        {EventId::upperClass, &upperClass},
        {EventId::newDynasty, &newDynasty},
        {EventId::elder, &elder},
        {EventId::omen, &omen},
        {EventId::refugees, &refugees},
        {EventId::assimilationDone, &assimilationDone},
        {EventId::locusts, &locusts},
        {EventId::tradeRoutes, &tradeRoutes},
        {EventId::revolt, &revolt},
        {EventId::raidOnEnemy, &raidOnEnemy},
        {EventId::overpopulation, &overpopulation},
        {EventId::yearZero, &yearZero},
    };
    // at() throws std::out_of_range for an id without an entry, so a new event needs a line above
    // as well as its definition.
    return *scripts.at(id);
}
