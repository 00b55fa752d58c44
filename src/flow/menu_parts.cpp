/*
 * Builds the title, the back button and the tooltip texts that several menu screens share, at
 * fixed places, so that these do not shift from one screen to the next.
 */
#include "flow/menu_parts.h"

#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_text.h"

void addMenuTitle(Node& screen, const std::string& title) {
    screen.add<SuperText>(title, Colors::GREEN_COLOR_TITLE, 192, 26, TextStyle::Color, 416, 30);
}

void addBackButton(Node& screen, const Callback& goBack) {
    screen.add<SuperButton>(Strings::backButtonString, 16, 535, goBack);
}

TooltipFields addMenuTooltipFields(Node& screen, const Box& area) {
    const double row = area.height / 5;
    // `firstRow` and `rows` count in fifths of the area. With a top of 470 and a height of 100,
    // the title starts at 470, the description at 490 and the requirement at 530.
    const auto addField = [&](Color color, double firstRow, double rows) {
        return &screen.add<SuperText>("", color, area.x, area.y + firstRow * row, TextStyle::Main, area.width,
                                      rows * row, TextOptions{.centred = false, .size = 14});
    };
    return {addField(0x000066, 0, 1), addField(0x006600, 1, 2), addField(0x990000, 3, 2)};
}
