#pragma once

#include "events/event_script.h"

// What several events do to the tribe. Each refreshes what it says and no more; the rest is up to the event.

/// The battle experience of a fight that the tribe chose, and the least that any fight gives.
inline constexpr double skirmishExperience = 0.1;

/// Takes people off the population and refreshes every panel.
void losePeople(int count);
/// Loses people, and tells their number after the text.
Outcome casualties(GameEvent::ResultKind kind, const std::string& text, int count);

struct Arrival {
    int settled;
    bool passedTheLimit;
};

/// Newcomers join the idle people, as far as the population limit allows. Refreshes the centre.
Arrival welcomePeople(int count);

/// Raises the technology level and the points alike. The threshold in force stays until culture next passes it.
void gainTechnology(int levels);

/// Adds to the stock, and refreshes its readout and the blinking buttons.
void gainProduction(int points);

/// Refreshes the food readout and the growth that follows from it.
void refreshFoodAndPeople();

// Lasting changes, each with the readouts that show it.
void scaleFood(double factor);
void scaleCulture(double factor);
void raiseAppetite(double foodPerPerson);
