/*
 * Lays out short texts with a font of fixed width and checks the line breaks, the overflow flag
 * and the colours of the pieces. linesOf turns a layout into one string with a bar between lines,
 * so that a whole result can be compared at once.
 */
#include "engine/text_layout.h"

#include "platform/utf8.h"

#include <gmock/gmock.h>

#include <map>

namespace {

/// At size 10 every character is 10 points wide.
class SquareFonts : public Fonts {
public:
    double advance(Typeface /*typeface*/, char32_t /*character*/) override { return 1; }
    bool hasGlyph(Typeface /*typeface*/, char32_t /*character*/) override { return true; }
};

TextLayout layOut(const std::string& text, Size box, bool markup = true) {
    SquareFonts fonts;
    return layOutText(text, {.size = 10, .color = 0x123456, .centred = true, .markup = markup}, box, fonts);
}

std::string linesOf(const TextLayout& layout) {
    // Sorting by baseline puts the lines in reading order, and pieces with exactly the same
    // baseline join into one line.
    std::map<double, std::string> byBaseline;
    for (const auto& piece : layout.pieces)
        byBaseline[piece.pen.y] += utf8::encode(piece.text);
    std::string lines;
    for (const auto& line : byBaseline)
        lines += (lines.empty() ? "" : "|") + line.second;
    return lines;
}

TEST(TextLayout, BreaksAtBlanksAndBetweenChineseCharactersOnly) {
    // Fifty points hold five characters. The full stop may not begin a line, so it takes 五 along
    // with it, and 12.5% stays in one piece. A word of eleven characters is left whole although it
    // sticks out.
    const std::map<std::string, std::string> cases = {
        {"one two three", "one|two|three"},    {"a b\nc", "a b|c"},
        {"unbreakable", "unbreakable"},        {"一二三四五六七", "一二三四五|六七"},
        {"一二三四五。六", "一二三四|五。六"}, {"一二三12.5%", "一二三|12.5%"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(layOut(text, {50, 100})), lines);
}

TEST(TextLayout, ReportsWhatIsTooWideOrTooTall) {
    EXPECT_FALSE(layOut("12345\n12345", {50, 25}).overflows);
    EXPECT_TRUE(layOut("123456", {50, 25}).overflows);
    EXPECT_TRUE(layOut("1\n2\n3", {50, 25}).overflows);
}

TEST(TextLayout, MarkupTintsItsWordsInEitherCaseAndNested) {
    // A closing tag brings back the colour around it, so d is red again after the green c. The
    // wide box keeps the five pieces on one line.
    const TextLayout layout = layOut("a<font color='#FF0000'>b<FONT COLOR='#006D00'>c</FONT>d</font>e", {500, 20});
    std::vector<Color> colors;
    for (const auto& piece : layout.pieces)
        colors.push_back(piece.color);
    EXPECT_EQ(linesOf(layout), "abcde");
    EXPECT_THAT(colors, testing::ElementsAre(0x123456, 0xFF0000, 0x006D00, 0xFF0000, 0x123456));
}

TEST(TextLayout, WhatIsNotMarkupShowsAsItStands) {
    for (const std::string text : {"a < b", "<font color='#12'>", "<font color='#FF0000"})
        EXPECT_EQ(linesOf(layOut(text, {500, 20})), text);
    EXPECT_EQ(linesOf(layOut("</font>", {500, 20}, false)), "</font>");
}

} // namespace
