#pragma once

#include "platform/pixels.h"

/// The colours that the widgets share with the game's screens, which know them as members of Const.
struct Colors {
    static constexpr Color BLACK_COLOR = 0x000000;
    static constexpr Color RED_COLOR_TITLE = 0xFF0000;
    static constexpr Color GREEN_COLOR_TITLE = 0x00FF00;
    static constexpr Color YELLOW_COLOR_TITLE = 0xFFFF00;
    static constexpr Color GREY_COLOR_TEXT = 0xD8E0CA;
};
