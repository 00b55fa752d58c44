#pragma once

#include "events/event_fixture.h"

#include <map>

/// One way through an event, and all that comes of it.
struct EventCase {
    int id;
    /// Every draw of the start, so that their number is checked too.
    std::vector<Roll> rolls;
    /// The colour of the title (G or R), then of each tinted word (g, y or r). Empty where any will do.
    std::string colours;
    int choice;
    /// Every draw of the result.
    std::vector<Roll> luck;
    GameEvent::ResultKind kind;
    /// Every watched field that changes, with its new value.
    std::map<std::string, double> changes;
    /// The numbers that the result tells in Spanish.
    std::vector<double> told;
};

class EventOutcomes : public EventTest {
protected:
    /// Plays each case on a fresh copy of the tribe.
    void expectOutcomes(
        const Tribe& tribe, const std::vector<EventCase>& cases, void (*prepare)() = [] {});

private:
    void expectOutcome(const EventCase& test);
};
