#pragma once

#include <string>

inline void append(std::string& text, const std::string& piece) { text += piece; }
inline void append(std::string& text, int number) { text += std::to_string(number); }
/// A real is first made whole or formatted.
void append(std::string& text, double number) = delete;

/// Texts and whole numbers one after the other. The pieces bring their own blanks and line breaks.
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    std::string text;
    (append(text, pieces), ...);
    return text;
}

// A word's colour says what it means for the tribe: good, middling or bad.
std::string green(const std::string& word);
std::string yellow(const std::string& word);
std::string red(const std::string& word);

/// The word for tier 1, 2 or 3 of something of which the tribe wants little.
std::string dangerWord(int tier, const std::string& low, const std::string& medium, const std::string& high);
/// The word for tier 1, 2 or 3 of something of which the tribe wants much.
std::string promiseWord(int tier, const std::string& low, const std::string& medium, const std::string& high);

/// Few, some or many of something welcome.
std::string amountWord(int tier);
/// How able an enemy is.
std::string enemySkillWord(int tier);

/// Of two wordings, the one for the region being played.
const std::string& byRegion(const std::string& africa, const std::string& east);
