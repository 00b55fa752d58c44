/*
 * Turns UTF-8 text into letters, each tinted by the innermost font tag still open. The two take
 * functions remove a tag from the front of the text only if all of it matches. Otherwise the text
 * is left as it was, and the tag's characters come out one by one as ordinary letters.
 */
#include "engine/markup.h"

#include "platform/utf8.h"

namespace {

char32_t lowerAscii(char32_t character) {
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

// `expected` must be in lower case, since only the text's side is lowered.
bool take(std::u32string_view& text, std::u32string_view expected) {
    const auto same = [](char32_t wanted, char32_t found) { return wanted == lowerAscii(found); };
    if (text.size() < expected.size() || !std::equal(expected.begin(), expected.end(), text.begin(), same))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

std::optional<Color> takeOpeningTag(std::u32string_view& text) {
    constexpr std::u32string_view hexDigits = U"0123456789abcdef";
    // Works on a copy, so that a tag that fails halfway has consumed nothing.
    std::u32string_view rest = text;
    if (!take(rest, U"<font color='#"))
        return std::nullopt;

    Color color = 0;
    for (int place = 0; place < 6; ++place) {
        const std::size_t digit = rest.empty() ? hexDigits.npos : hexDigits.find(lowerAscii(rest.front()));
        if (digit == hexDigits.npos)
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits: 1 and then a give 0x1, then 0x1A.
        color = color << 4 | static_cast<Color>(digit);
        rest.remove_prefix(1);
    }
    if (!take(rest, U"'>"))
        return std::nullopt;
    text = rest;
    return color;
}

} // namespace

std::vector<Letter> readPlainText(std::string_view text) {
    std::vector<Letter> letters;
    for (const char32_t character : utf8::decode(text))
        letters.push_back({character, std::nullopt});
    return letters;
}

std::vector<Letter> readMarkup(std::string_view text) {
    const std::u32string characters = utf8::decode(text);
    std::vector<Letter> letters;
    std::vector<Color> openTints;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (const auto tint = takeOpeningTag(rest)) {
            openTints.push_back(*tint);
        } else if (take(rest, U"</font>")) {
            // A closing tag without an opening one vanishes from the text. With a tag inside
            // another, closing the inner one brings the outer tint back.
            if (!openTints.empty())
                openTints.pop_back();
        } else {
            letters.push_back({rest.front(), openTints.empty() ? std::nullopt : std::optional(openTints.back())});
            rest.remove_prefix(1);
        }
    }
    return letters;
}
