/*
 * Makes the text fields, counters and selection frames that the building and technology screens
 * have in common.
 */
#include "research/screen_parts.h"

#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_text.h"

TooltipFields addTooltipFields(Node& layer, double x, double width, double reqWidth) {
    // The texts start empty and are filled later through the returned pointers.
    const auto field = [&](Color color, double y, Size size) {
        return &layer.add<SuperText>("", color, x, y, TextStyle::Main, size.width, size.height,
                                     TextOptions{.centred = false});
    };
    // Title, description and requirement share a left edge, but the requirement has a width of its
    // own.
    return {field(0x000066, 427, {width, 20}), field(0x006600, 444, {width, 90}), field(0x990000, 493, {reqWidth, 35})};
}

SuperText& addCounterLabel(Node& layer, const std::string& text, double x) {
    return layer.add<SuperText>(text, Colors::BLACK_COLOR, x, 432, TextStyle::MainM, 140, 18);
}

SuperText& addCounter(Node& layer, double x, double width) {
    return layer.add<SuperText>("", Colors::GREY_COLOR_TEXT, x, 477, TextStyle::MainM, width, 18);
}

SuperImage& addSelectionFrame(Node& layer, const std::string& picture, const std::string& atlas) {
    auto& frame = layer.add<SuperImage>(picture, atlas);
    // Starts hidden, and is closed to touch so that it does not take taps meant for the tile it
    // surrounds.
    frame.setVisible(false);
    frame.setTouchable(false);
    return frame;
}
