#pragma once

#include "platform/pixels.h"

#include <optional>
#include <string_view>
#include <vector>

struct Letter {
    char32_t character = 0;
    /// The colour that markup gave it, if any.
    std::optional<Color> tint;
};

std::vector<Letter> readPlainText(std::string_view text);

/// Reads `<font color='#RRGGBB'>` and `</font>`, nested and in either case. Anything else is text.
std::vector<Letter> readMarkup(std::string_view text);
