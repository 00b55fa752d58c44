#pragma once

#include "events/event_id.h"
#include "events/event_state.h"
#include "events/event_values.h"
#include "events/game_event.h"

#include <memory>
#include <vector>

/// What happens to the tribe between turns: the eras, the two losses, the threat of raids and the random events.
class EventManager : public EventState, public EventValues {
public:
    /// The events by id, from 1.
    static inline std::vector<GameEvent*> eventArray;
    /// The era's factor in the last threat worked out.
    static inline double eraRiskMod = 0;

    static void init();
    /// Installs every event for the region of the game being started.
    static void genereAllEvents();
    /// An id that no event has gives the last one.
    static GameEvent& getEventByID(int id);
    /// Raises the event's start dialog.
    static void genereEvent(int id);
    static void showResult(int id);
    /// Turns pending battle experience into strength. Runs whenever the dialog closes.
    static void checkExpEvent();

    /// At the start of a turn: milestones, the losses, then the era dialogs.
    static void turnsCheck();
    /// Whether it has just raised a lose dialog. Runs after every tap.
    static bool isLost();
    /// Moves the counters on and raises the turn's event, if there is one.
    static void eventCheck();

    /// Recomputes Village::correntRisk, and returns the threat, not limited, with `val` fewer people at the centre.
    static double enemyRisk(int val = 1);
    static bool isHighThreat();
    /// The threat from which the current difficulty raises the alarm.
    static int getHighThreat();

    /// The size of a neighbouring people.
    static int getMidPop();
    /// Takes the share `str` of a land away for good.
    static void domensionLoosing(int domensionType, double str);

private:
    static inline std::unique_ptr<GameEvent> gameEvent1, gameEvent2, gameEvent3, gameEvent4, gameEvent5, gameEvent6,
        gameEvent7, gameEvent8, gameEvent9, gameEvent10, gameEvent11, gameEvent12, gameEvent13, gameEvent14,
        gameEvent15, gameEvent16, gameEvent17, gameEvent18, gameEvent19, gameEvent20, gameEvent21, gameEvent22,
        gameEvent23, gameEvent24, gameEvent25, gameEvent26, gameEvent27, gameEvent28;
};
