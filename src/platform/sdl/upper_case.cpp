#include "platform/sdl/upper_case.h"

#include "platform/utf8.h"

#include <utf8proc.h>

std::string unicodeUpperCase(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
    return utf8::encode(characters);
}
