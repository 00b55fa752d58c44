#pragma once

#include "ui/colors.h"

/// The constants that the rules share, and the values with which a game begins. These refresh nothing.
class Const : public Colors {
public:
    // The first turns of Africa's three eras, then of the East's.
    static constexpr int ERA_1_TURN = 1;
    static constexpr int ERA_2_TURN = 24;
    static constexpr int ERA_3_TURN = 61;
    static constexpr int ERA_4_TURN = 1;
    static constexpr int ERA_5_TURN = 40;
    static constexpr int ERA_6_TURN = 80;
    // The last turn in which a game can be won in time.
    static constexpr int AFRICA_TURN_LIMIT = 100;
    static constexpr int EAST_TURN_LIMIT = 120;
    // The turn whose year is 0, in Africa and in the East.
    static constexpr int END_BC1_TURN = 4100;
    static constexpr int END_BC2_TURN = 2121;

    static int turnLimit(int region);

    /// Resets the game state, the events' counters and the tutorial's lessons. What the menus chose and the seeds stay.
    static void setSettings();
    /// What differs in the East, on top of `setSettings`.
    static void setfEastSettings();

    // One of these comes last.
    static void setfEasySettings();
    static void setfMedSettings() {}
    static void setfHardSettings();
};
