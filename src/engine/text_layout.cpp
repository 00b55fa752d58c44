/*
 * Breaks a text into lines that fit a box, places each line and cuts it into pieces of one tint.
 * `layOutText` reads the text into letters and hands them to a typesetter, which measures them by
 * the fonts' advances and works from the top line down. Lines are spans into those letters, not
 * copies, so they are valid only while the letters live; the finished layout holds its own text.
 */
#include "engine/text_layout.h"

#include "engine/line_breaks.h"
#include "engine/markup.h"

#include <span>

namespace {

// In em. The fonts' own pitch is looser, and differs between the Latin and the Chinese one.
constexpr double linePitch = 1.27;
constexpr double ascent = 0.88;
constexpr double capitalHeight = 0.72;
// In points.
constexpr double padding = 2;

using Line = std::span<const Letter>;

/// A light tint needs a dark edge to be read on paper; any edge clogs a darker one.
double outlineOfTint(Color tint) {
    // The weights add up to 1. Full yellow comes to 0.886 and gets an edge, full red to 0.299 and
    // gets none.
    const double brightness = (0.299 * redOf(tint) + 0.587 * greenOf(tint) + 0.114 * blueOf(tint)) / 255;
    return brightness > 0.6 ? 0.9 : 0;
}

Line withoutTrailingBlanks(Line line) {
    while (!line.empty() && line.back().character == U' ')
        line = line.first(line.size() - 1);
    return line;
}

class Typesetter {
public:
    Typesetter(const TextFormat& format, Size box, Fonts& fonts) : format_(format), box_(box), fonts_(fonts) {}

    TextLayout layOut(Line letters) const {
        TextLayout layout;
        for (const Letter& letter : letters)
            layout.plainText += letter.character;

        const std::vector<Line> lines = breakIntoLines(letters);
        const double pitch = linePitch * format_.size + format_.lineSpacing;
        const double baselineSpan = pitch * (static_cast<double>(lines.size()) - 1);
        // Centring balances the space above the first line's capitals against the space below the
        // last baseline. Two lines of size 10 in a box 40 high have a pitch of 12.7, so the first
        // baseline is (40 - 12.7 + 7.2) / 2 = 17.25, which leaves 10.05 on both sides.
        double baseline = format_.verticallyCentred ? (box_.height - baselineSpan + capitalHeight * format_.size) / 2
                                                    : padding + ascent * format_.size;
        // Without lines the span is minus one pitch, so an empty text is ruled out first.
        layout.overflows = !lines.empty() && baselineSpan + format_.size > box_.height;
        for (const Line line : lines) {
            const double width = widthOf(line);
            layout.overflows = layout.overflows || width > box_.width;
            addPieces(layout, line, {format_.centred ? (box_.width - width) / 2 : padding, baseline});
            baseline += pitch;
        }
        return layout;
    }

private:
    /// A tinted letter makes room for its edge.
    double spacingOf(const Letter& letter) const {
        // For a tinted letter this replaces the format's own letter spacing, even where the tint
        // gets no edge.
        return letter.tint ? outlineOfTint(*letter.tint) : format_.letterSpacing;
    }

    double widthOf(const Letter& letter) const {
        return fonts_.advance(format_.typeface, letter.character) * format_.size + spacingOf(letter);
    }

    double widthOf(Line line) const {
        double width = 0;
        for (const Letter& letter : line)
            width += widthOf(letter);
        return width;
    }

    /// How many letters go on the first line. A word wider than the box is never split: it runs over.
    std::size_t firstLineLength(Line letters) const {
        // A line that is not centred starts `padding` in from the left, and has that much less
        // room.
        const double room = box_.width - (format_.centred ? 0 : padding);
        std::size_t lastBreak = 0;
        double width = 0;
        for (std::size_t index = 0; index < letters.size(); ++index) {
            const char32_t character = letters[index].character;
            if (character == U'\n')
                return index;
            if (index > 0 && mayBreakBetween(letters[index - 1].character, character))
                lastBreak = index;
            width += widthOf(letters[index]);
            // A blank never forces a break, since trailing blanks are cut off anyway. Without a
            // break to return to, the line goes on: returning 0 would leave `breakIntoLines`
            // looping on the same letters. With letters 6 wide and room for 30, "aaa bbb" passes
            // the limit at the second b and breaks after the blank, at 4.
            if (format_.wraps && width > room && character != U' ' && lastBreak > 0)
                return lastBreak;
        }
        return letters.size();
    }

    std::vector<Line> breakIntoLines(Line letters) const {
        std::vector<Line> lines;
        while (!letters.empty()) {
            const Line line = letters.first(firstLineLength(letters));
            lines.push_back(format_.wraps ? withoutTrailingBlanks(line) : line);
            // Skips the untrimmed length, so that blanks cut from this line do not open the next.
            // The newline is then dropped too: "a\n\nb" gives three lines, the middle one empty.
            letters = letters.subspan(line.size());
            if (!letters.empty() && letters.front().character == U'\n')
                letters = letters.subspan(1);
        }
        // Empty lines at the end would count towards the height and shift a centred text; those at
        // the start or in between stay.
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    void addPieces(TextLayout& layout, Line line, Point pen) const {
        for (std::size_t index = 0; index < line.size(); ++index) {
            const Letter& letter = line[index];
            // The test for the first letter also keeps `index - 1` in range and ensures that this
            // line has a piece to append to.
            if (index == 0 || letter.tint != line[index - 1].tint)
                layout.pieces.push_back({.text = {},
                                         .pen = pen,
                                         .color = letter.tint.value_or(format_.color),
                                         .outline = letter.tint ? outlineOfTint(*letter.tint) : format_.outline,
                                         .letterSpacing = spacingOf(letter)});
            const double width = widthOf(letter);
            layout.pieces.back().text += letter.character;
            layout.pieces.back().width += width;
            pen.x += width;
        }
    }

    const TextFormat& format_;
    Size box_;
    Fonts& fonts_;
};

} // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, Size box, Fonts& fonts) {
    // The letters are a temporary that lasts to the end of this statement, as long as the spans
    // into them are used.
    return Typesetter(format, box, fonts).layOut(format.markup ? readMarkup(text) : readPlainText(text));
}
