/*
 * Builds the hidden window picture, and lets derived dialogs add a title and a text and set out
 * their buttons in a row.
 */
#include "ui/dialog_frame.h"

#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_text.h"

#include <array>

DialogFrame::DialogFrame() : SuperSprite(194, 135) {
    add<SuperImage>("windowPic", "Common");
    setVisible(false);
}

void DialogFrame::addTexts(const std::string& title, const std::string& desc) {
    titleText = &add<SuperText>(title, Colors::GREEN_COLOR_TITLE, 37, 25, TextStyle::Color, 350, 25);
    descText = &add<SuperText>(desc, Colors::BLACK_COLOR, 15, 80, TextStyle::Main, 380, 110, TextOptions{.spacing = 0});
}

void DialogFrame::placeButton(Node& button, std::size_t index, std::size_t count) {
    // One row for each count, padded with zeros: index 1 of 3 stands at x 166. A count of 0 or
    // above 4 makes at throw.
    static constexpr std::array<std::array<int, 4>, 4> rows = {
        {{167}, {113, 220}, {66, 166, 266}, {15, 115, 215, 315}}};
    button.moveTo(rows.at(count - 1).at(index), 200);
}
