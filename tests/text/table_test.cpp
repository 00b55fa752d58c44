#include "platform/utf8.h"
#include "text/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

namespace {

constexpr std::size_t turkish = 2;
static_assert(languageCodes[turkish] == "tr");

TEST(TextTable, TurkishPutsThePercentSignFirst) {
    const std::regex slip("[0-9]%");
    for (const TextEntry& entry : gameTexts())
        EXPECT_FALSE(std::regex_search(entry.translations[turkish], slip)) << entry.key;
}

TEST(TextTable, TurkishWritesItsDottedCapitalOnlyWhereACapitalStands) {
    const std::u32string smallLetters = U"abcçdefgğhıijklmnoöpqrsştuüvwxyzâîû";
    // Words that once stood with a capital in mid-sentence; upper-casing gives their capitals now.
    const std::regex midSentence(
        "(?:[a-z,]|ç|ğ|ı|ö|ş|ü|â) (?:İçin|İşçi|İşle|İnşa|İnsan|İlk\\b|İkinci|İste|İsti|İzin|İndi)");
    const auto dottedAfterASmallLetter = [&smallLetters](const std::u32string& text) {
        for (std::size_t at = 1; at < text.size(); ++at)
            if (text[at] == U'\u0130' && smallLetters.find(text[at - 1]) != std::u32string::npos)
                return true;
        return false;
    };
    for (const TextEntry& entry : gameTexts()) {
        EXPECT_FALSE(dottedAfterASmallLetter(utf8::decode(entry.translations[turkish]))) << entry.key;
        EXPECT_FALSE(std::regex_search(entry.translations[turkish], midSentence)) << entry.key;
    }
}

TEST(TextTable, NoLanguageAloneLacksTheBlankAtAJoint) {
    // The Chinese "next level" touches its number, and the Turkish growth ends in a plus sign.
    const std::set<std::string> exceptions = {"newBuildsString1", "event6ResultString4"};
    for (const TextEntry& entry : gameTexts()) {
        const auto lacking = [&entry](const auto& hasBlank) {
            return std::count_if(entry.translations.begin(), entry.translations.end(), std::not_fn(hasBlank));
        };
        EXPECT_NE(lacking([](std::string_view text) { return text.starts_with(' '); }), 1) << entry.key;
        if (!exceptions.contains(entry.key)) {
            EXPECT_NE(lacking([](std::string_view text) { return text.ends_with(' '); }), 1) << entry.key;
        }
    }
}

} // namespace
