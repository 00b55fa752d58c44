/*
 * Judges a possible line end by its two neighbouring characters alone. The rules that forbid a
 * break come first and win.
 */
#include "engine/line_breaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view closing = U",.;:!?%)]}»”’…，。、；：！？％）】》」』〉·～";
constexpr std::u32string_view opening = U"([{«“‘¿¡（【《「『〈＋－";

bool isIn(std::u32string_view characters, char32_t character) { return characters.find(character) != characters.npos; }

bool isChinese(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    // Of several blanks, only the last allows a break. 中 stays with a following 。 although both
    // count as Chinese.
    if (after == U' ' || isIn(closing, after) || isIn(opening, before))
        return false;
    return before == U' ' || isChinese(before) || isChinese(after);
}
