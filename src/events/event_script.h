#pragma once

#include "events/game_event.h"

#include <string>
#include <vector>

/// What an event's start dialog says.
struct Opening {
    GameEvent::Tone tone;
    std::string title;
    std::string text;
    /// Sends the next periodic event to a gentler pool.
    bool isSetback = tone == GameEvent::unfavourable;
};

/// What a result dialog says.
struct Outcome {
    GameEvent::ResultKind kind;
    std::string text;
};

/// All that is particular to one event.
struct EventScript {
    struct Choice {
        const std::string* caption;
        /// Rolls on the outcome stream only, and changes the game.
        Outcome (*take)();
        bool africaOnly = false;
    };

    /// Draws from the event stream only.
    Opening (*start)();
    std::vector<Choice> choices;
};
