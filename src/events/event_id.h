/*
 * Gives the events fixed numbers from 1 to 28, as plain ints that serve directly as ids.
 */
#pragma once

/// The number of each event.
struct EventId {
    // Each value follows from the one before, so an entry inserted midway renumbers all later
    // ones, while EventManager::init numbers its events by position alone.
    enum : int {
        coldWave = 1,
        warming,
        hurricane,
        newTerritory,
        newResource,
        greatHunt,
        friendlyNomads,
        raid,
        epidemic,
        drought,
        endOfDrought,
        war,
        endOfWar,
        ourAttack,
        goldenAge,
        endOfGoldenAge,
        upperClass,
        newDynasty,
        elder,
        omen,
        refugees,
        assimilationDone,
        locusts,
        tradeRoutes,
        revolt,
        raidOnEnemy,
        overpopulation,
        yearZero,
    };
};
