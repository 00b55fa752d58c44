#include "platform/sdl/upper_case.h"

#include "platform/utf8.h"

#include <utf8proc.h>

#include <array>

namespace {

struct OwnCapital {
    std::string_view language;
    char32_t small;
    char32_t capital;
};

// Turkish has a dotted and a dotless i. The Unicode mapping already turns the dotless one into I, but would take the
// dot off the other.
constexpr std::array<OwnCapital, 1> ownCapitals = {{{"tr", U'i', U'\u0130'}}};

char32_t capitalOf(char32_t character, std::string_view language) {
    for (const OwnCapital& own : ownCapitals)
        if (own.language == language && own.small == character)
            return own.capital;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

} // namespace

std::string unicodeUpperCase(const std::string& text, std::string_view language) {
    std::u32string characters = utf8::decode(text);
    for (char32_t& character : characters)
        character = capitalOf(character, language);
    return utf8::encode(characters);
}
