/*
 * Checks each text on a screen for overflow, missing glyphs, leaving the screen and overlapping
 * other texts, and remembers it. `watch` ties the reading to taps, and `unseenKeys` later compares
 * all that was remembered with the text table.
 */
#include "whole/proofreader.h"

#include "engine/markup.h"
#include "platform/utf8.h"
#include "text/text_table.h"

#include <gtest/gtest.h>

namespace {

// Text boxes are measured in these units even when the game is launched with more pixels.
constexpr Box screen = {0, 0, 800, 600};

// Boxes overlap if the box around both is smaller than their sum in both directions. Spans 0 to 10
// and 8 to 18 join to 18, less than 20; spans that merely touch join to exactly 20 and pass.
bool overlap(const Box& one, const Box& other) {
    const Box both = one.joined(other);
    return both.width < one.width + other.width && both.height < one.height + other.height;
}

/// Without markup and blanks, in capitals, and with the titles' zeros.
std::string essence(const std::string& text) {
    // "Turn 10" becomes "TURN1O".
    std::u32string characters;
    for (const Letter& letter : readMarkup(platform().system.upperCase(text)))
        if (letter.character > U' ')
            characters += letter.character == U'0' ? U'O' : letter.character;
    return utf8::encode(characters);
}

} // namespace

void Proofreader::watch(RunningGame& game) {
    // The hook keeps references to both objects, so the reader must outlive the game's taps.
    game.beforeTap = [this, &game] { read(game); };
}

void Proofreader::read(const RunningGame& game) {
    const std::vector<ShownText> texts = game.texts();
    for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
        seen_.insert(shown->text);
        if (shown->overflows)
            complain("leaves its box", shown->text);
        if (shown->lacksGlyph)
            complain("lacks a glyph", shown->text);
        // Ink from 790 to 810 stretches the joined box to 810, beyond 800.
        if (screen.joined(shown->ink).width > screen.width || screen.joined(shown->ink).height > screen.height)
            complain("leaves the screen", shown->text);
        // Texts before this index are hidden by the plate and cannot clash. Stopping at the text
        // itself compares each pair once, and the index must not lie past it.
        for (auto below = texts.begin() + static_cast<std::ptrdiff_t>(shown->textsUnderItsPlate); below != shown;
             ++below)
            if (overlap(shown->ink, below->ink))
                complain("overlaps \"" + below->text + "\"", shown->text);
    }
}

void Proofreader::complain(const std::string& fault, const std::string& text) {
    // Once for all the numbers that a text may hold.
    std::string kind = fault + text;
    std::erase_if(kind, [](unsigned char byte) { return std::isdigit(byte) != 0; });
    if (complaints_.insert(kind).second)
        ADD_FAILURE() << '"' << text << "\" " << fault;
}

std::set<std::string> Proofreader::unseenKeys() const {
    // The line break keeps a match from running across two texts, since `essence` removes such
    // breaks. A key counts as seen even inside a longer text.
    std::string all;
    for (const std::string& text : seen_)
        all += essence(text) + '\n';
    std::set<std::string> unseen;
    for (const TextEntry& entry : gameTexts())
        if (all.find(essence(*entry.field)) == std::string::npos)
            unseen.insert(entry.key);
    return unseen;
}
