#pragma once

#include <string>
#include <string_view>

namespace utf8 {

/// Each malformed sequence becomes one replacement character.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

} // namespace utf8
