#pragma once

#include "engine/geometry.h"
#include "platform/fonts.h"
#include "platform/pixels.h"

#include <string>
#include <string_view>
#include <vector>

/// Lengths are in points.
struct TextFormat {
    Typeface typeface = Typeface::game;
    double size = 12;
    Color color = 0;
    bool centred = false;
    bool verticallyCentred = false;
    bool markup = false;
    bool wraps = true;
    /// Added to the usual distance between two lines.
    double lineSpacing = 0;
    double letterSpacing = 0;
    double outline = 0;
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    /// A stretch of one line in one colour.
    struct Piece {
        std::u32string text;
        /// The left end of its baseline.
        Point pen;
        double width = 0;
        Color color = 0;
        double outline = 0;
        double letterSpacing = 0;
    };

    /// The text without its markup.
    std::u32string plainText;
    std::vector<Piece> pieces;
    /// Whether a line is wider than the box, or the lines are taller.
    bool overflows = false;
};

TextLayout layOutText(std::string_view text, const TextFormat& format, Size box, Fonts& fonts);
