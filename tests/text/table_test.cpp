#include "text/text_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

namespace {

constexpr std::size_t turkish = 2;
static_assert(languageCodes[turkish] == "tr");

TEST(TextTable, TurkishKeepsItsDotsInCapitalsAndPutsThePercentSignFirst) {
    const std::regex slip("i|[0-9]%");
    for (const TextEntry& entry : gameTexts())
        EXPECT_FALSE(std::regex_search(entry.translations[turkish], slip)) << entry.key;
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
