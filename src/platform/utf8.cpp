/*
 * Turns UTF-8 into code points and back. Decoding takes one character at a time off the front of
 * the text and goes on after a malformed one; both directions use the same table of lengths.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t replacement = 0xFFFD;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 has three, and the mask 0x7F >> 3
    // keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t code = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text and is read next as a first byte: C3
        // 41 gives the replacement and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms fail here too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return code >= firstOfLength[length - 1] && isCharacter(code) ? code : replacement;
}

} // namespace

std::u32string utf8::decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string utf8::encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        int tail = 0;
        while (tail < 3 && code >= firstOfLength[tail + 1])
            ++tail;
        // For 0x20AC the tail is 2, and the low byte of 0xFF80 >> 2 is 0xE0; with the top bits, 2,
        // it makes 0xE2.
        const unsigned marker = tail == 0 ? 0 : 0xFF80U >> tail;
        bytes += static_cast<char>(marker | code >> 6 * tail);
        while (tail-- > 0)
            bytes += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return bytes;
}
