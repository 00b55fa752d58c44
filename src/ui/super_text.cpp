#include "ui/super_text.h"

#include "engine/text_input.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "ui/colors.h"

#include <algorithm>
#include <array>

namespace {

enum class Group { body, caption, title, input };

struct StyleRule {
    Group group;
    double size;
};

/// In the order of TextStyle.
constexpr std::array<StyleRule, 11> styles = {{
    {Group::body, 12},    // Main
    {Group::body, 11},    // MainM
    {Group::body, 17},    // Big
    {Group::body, 11},    // Promo
    {Group::body, 9},     // Mini
    {Group::caption, 11}, // ButtonN
    {Group::caption, 17}, // ButtonB
    {Group::title, 22},   // Color
    {Group::title, 12},   // MiniColor
    {Group::title, 19},   // MiddleColor
    {Group::input, 30},   // TextInput
}};

/// In em. Titles are bright, and some stand on light ground.
constexpr double titleOutline = 0.055;
/// In em. At the font's own spacing a full percentage is too wide for the loading window's box.
constexpr double titleLetterSpacing = -0.015;

TextFormat formatOf(const StyleRule& style, Color color, const TextOptions& options) {
    TextFormat format;
    format.size = options.size == TextOptions().size ? style.size : options.size;
    format.color = color;
    format.centred = true;
    switch (style.group) {
    case Group::body:
        format.centred = options.centred;
        format.lineSpacing = options.spacing;
        format.markup = true;
        break;
    case Group::caption:
        format.verticallyCentred = true;
        break;
    case Group::title:
        format.typeface = Typeface::title;
        format.outline = titleOutline * format.size;
        format.letterSpacing = titleLetterSpacing * format.size;
        break;
    case Group::input:
        format.color = Colors::BLACK_COLOR;
        break;
    }
    return format;
}

/// A line break or another control character, which a name read from a file may hold but a keyboard never types.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

/// Each control character as a blank, so that the text stays on its line.
std::string onOneLine(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    std::replace_if(characters.begin(), characters.end(), isControl, U' ');
    return utf8::encode(characters);
}

} // namespace

SuperText::SuperText(const std::string& text, Color color, double x, double y, TextStyle style, double width,
                     double height, TextOptions options)
    : SuperSprite(x, y) {
    const StyleRule& rule = styles.at(static_cast<std::size_t>(style));
    const TextFormat format = formatOf(rule, color, options);
    const std::string capitals = platform().system.upperCase(text);
    if (rule.group == Group::input) {
        input_ = &add<TextInput>(Size{width, height}, format, capitals, longestInput);
        return;
    }
    isTitle_ = rule.group == Group::title;
    field_ = &add<TextField>(Size{width, height}, format);
    setText(capitals);
}

const std::string& SuperText::text() const { return input_ != nullptr ? input_->text() : field_->text(); }

void SuperText::setText(const std::string& text) {
    if (input_ != nullptr) {
        input_->edit(text, "");
        return;
    }
    const std::string shown = isTitle_ ? withZerosAsLetters(text) : asTyped_ ? onOneLine(text) : text;
    if (shown != field_->text())
        field_->setText(shown);
}

void SuperText::setColor(Color color) {
    if (field_ != nullptr)
        field_->setColor(color);
}

void SuperText::showAsTyped() {
    asTyped_ = true;
    if (field_ != nullptr)
        field_->setMarkup(false);
}

std::string withZerosAsLetters(std::string text) {
    for (std::size_t length = 4; length > 0; --length) {
        const std::size_t place = text.find(std::string(length, '0'));
        if (place != std::string::npos)
            text.replace(place, length, length, 'O');
    }
    return text;
}
