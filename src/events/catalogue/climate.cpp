/*
 * Runs two pairs of events, cold and warming, drought and its end, through the same two steps. The
 * start raises or clears both flags of its pair as the event opens, and the single choice then
 * changes the food. Neither step looks at the flags, so whoever starts the events has to keep each
 * pair in order: two cold waves in a row would scale the food by 0.9 * 0.9 = 0.81.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/wording.h"
#include "text/strings.h"

namespace catalogue {

// Hard times take a tenth of the food and their end adds a tenth, which leaves the tribe a hundredth short for good.

struct ColdWave : Event {
    // The age begins here, before the player has answered; only its cost in food waits for accept.
    static Opening start() {
        iceAge = 1;
        iceAgeLengthy = 1;
        return {unfavourable, Strings::event1WindowTitleString, Strings::event1WindowDescString};
    }

    static Outcome accept() {
        scaleFood(0.9);
        return {badChange, join("\n", Strings::event1ResultString)};
    }
};

const EventScript coldWave = {ColdWave::start, {{&Strings::acceptButtonString, ColdWave::accept}}};

struct Warming : Event {
    static Opening start() {
        iceAge = 0;
        iceAgeLengthy = 0;
        return {favourable, Strings::event2WindowTitleString, Strings::event2WindowDescString};
    }

    static Outcome accept() {
        scaleFood(1.1);
        return {goodChange, join("\n", Strings::event2ResultString)};
    }
};

const EventScript warming = {Warming::start, {{&Strings::acceptButtonString, Warming::accept}}};

struct Drought : Event {
    static Opening start() {
        dryAge = 1;
        dryAgeLengthy = 1;
        return {unfavourable, Strings::event10WindowTitleString, Strings::event10WindowDescString};
    }

    static Outcome accept() {
        scaleFood(0.9);
        return {badChange, Strings::event22ResultString};
    }
};

const EventScript drought = {Drought::start, {{&Strings::acceptButtonString, Drought::accept}}};

// Clears only the dry flags. An ice age under way goes on, since the two pairs have nothing in
// common but the food.
struct EndOfDrought : Event {
    static Opening start() {
        dryAge = 0;
        dryAgeLengthy = 0;
        return {favourable, Strings::event11WindowTitleString, Strings::event11WindowDescString};
    }

    static Outcome accept() {
        scaleFood(1.1);
        return {goodChange, Strings::event23ResultString};
    }
};

const EventScript endOfDrought = {EndOfDrought::start, {{&Strings::acceptButtonString, EndOfDrought::accept}}};

} // namespace catalogue
