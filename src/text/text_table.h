#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// In the order of the table's columns.
inline constexpr std::array<std::string_view, 4> languageCodes = {"ru", "eu", "tr", "es"};

/// A row of the table, for whoever walks all of it. The game itself reads the fields of Strings.
struct TextEntry {
    const char* key;
    std::string* field;
    std::array<const char*, languageCodes.size()> translations;
};

std::span<const TextEntry> gameTexts();
std::span<const TextEntry> noticeTexts();
