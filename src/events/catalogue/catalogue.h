#pragma once

#include "events/event_manager.h"
#include "events/event_script.h"

/// The events themselves. Each is a struct with its start and a function for each choice, followed by its script.
namespace catalogue {

/// Lets an event name the manager's fields, the tones and the kinds of result without their classes.
struct Event : EventManager {
    static constexpr auto favourable = GameEvent::favourable, unfavourable = GameEvent::unfavourable;
    static constexpr auto success = GameEvent::success, failure = GameEvent::failure,
                          goodChange = GameEvent::goodChange, badChange = GameEvent::badChange,
                          information = GameEvent::information;
};

extern const EventScript coldWave, warming, drought, endOfDrought; // climate.cpp
extern const EventScript hurricane, epidemic, locusts;             // disasters.cpp
extern const EventScript newTerritory, newResource;                // finds.cpp
extern const EventScript greatHunt;                                // great_hunt.cpp
extern const EventScript raid;                                     // raid.cpp
extern const EventScript raidOnEnemy;                              // raid_on_enemy.cpp
extern const EventScript war, endOfWar;                            // war.cpp
extern const EventScript friendlyNomads, ourAttack, tradeRoutes;   // other_peoples.cpp
extern const EventScript refugees, assimilationDone;               // refugees.cpp
extern const EventScript goldenAge, endOfGoldenAge, yearZero;      // ages.cpp
extern const EventScript upperClass, revolt, overpopulation;       // society.cpp
extern const EventScript newDynasty;                               // dynasty.cpp
extern const EventScript elder, omen;                              // beliefs.cpp

/// The script of an event, by its EventId.
const EventScript& script(int id);

} // namespace catalogue
