#pragma once

#include <string>
#include <string_view>

/// By the Unicode mapping, but where the language has a capital of its own.
std::string unicodeUpperCase(const std::string& text, std::string_view language);
