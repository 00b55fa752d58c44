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
    // A text that opens with the sign, and not with a percentage of its own, comes after a number: "8%".
    const std::regex signAfterANumber("^%(?![0-9])");
    // The plus before this one's number is the caller's, so its sign can only follow the number.
    const std::set<std::string> exceptions = {"event27WindowDescString2"};
    for (const TextEntry& entry : gameTexts()) {
        const std::string& text = entry.translations[turkish];
        EXPECT_FALSE(std::regex_search(text, slip)) << entry.key;
        if (!exceptions.contains(entry.key)) {
            EXPECT_FALSE(std::regex_search(text, signAfterANumber)) << entry.key;
        }
    }
}

TEST(TextTable, ChineseCountsWithAMeasureWordAndWritesFullWidthDots) {
    constexpr std::size_t chinese = 1;
    static_assert(languageCodes[chinese] == "eu");
    const std::regex bareCount("[0-9]研究点数");
    for (const TextEntry& entry : gameTexts()) {
        const std::string& text = entry.translations[chinese];
        EXPECT_FALSE(std::regex_search(text, bareCount)) << entry.key;
        EXPECT_EQ(text.find("..."), std::string::npos) << entry.key;
    }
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
    // The Turkish growth takes its unit before the number, so only a full stop follows it; the Russian dynasty's number
    // ends its sentence.
    const std::set<std::string> startExceptions = {"prodStatTitleTooltipString3", "cultStatTitleTooltipString3",
                                                   "event18WindowDesc2String"};
    // The Chinese "next level" touches its number; Turkish writes a plus or percent sign just before its number.
    const std::set<std::string> endExceptions = {"newBuildsString1", "event6ResultString4", "tut4TextDesc",
                                                 "event39Result1String"};
    for (const TextEntry& entry : gameTexts()) {
        const auto lacking = [&entry](const auto& hasBlank) {
            return std::count_if(entry.translations.begin(), entry.translations.end(), std::not_fn(hasBlank));
        };
        if (!startExceptions.contains(entry.key)) {
            EXPECT_NE(lacking([](std::string_view text) { return text.starts_with(' '); }), 1) << entry.key;
        }
        if (!endExceptions.contains(entry.key)) {
            // A no-break blank keeps the number on the line of the word before it.
            EXPECT_NE(lacking([](std::string_view text) { return text.ends_with(' ') || text.ends_with("\u00A0"); }), 1)
                << entry.key;
        }
    }
}

} // namespace
