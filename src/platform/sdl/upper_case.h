#pragma once

#include <string>

/// By the Unicode mapping that knows no language.
std::string unicodeUpperCase(const std::string& text);
