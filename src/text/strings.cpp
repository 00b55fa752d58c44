/*
 * Defines the text fields and fills them in one language. The same lists are included several
 * times with TEXT defined differently, first to define the fields, then to build tables of key,
 * field address and translations, which init walks.
 */
#include "text/strings.h"

#include "text/text_table.h"

#include <algorithm>

#define TEXT(key, russian, chinese, turkish, spanish) std::string Strings::key;
#include "text/all_texts.inc"
#undef TEXT

#define TEXT(key, russian, chinese, turkish, spanish) std::string Notices::key;
#include "text/notices.inc"
#undef TEXT

std::span<const TextEntry> gameTexts() {
    // Static, so that the returned span stays valid.
    static constexpr TextEntry entries[] = {
#define TEXT(key, russian, chinese, turkish, spanish) {#key, &Strings::key, {russian, chinese, turkish, spanish}},
#include "text/all_texts.inc"
#undef TEXT
    };
    return entries;
}

std::span<const TextEntry> noticeTexts() {
    static constexpr TextEntry entries[] = {
#define TEXT(key, russian, chinese, turkish, spanish) {#key, &Notices::key, {russian, chinese, turkish, spanish}},
#include "text/notices.inc"
#undef TEXT
    };
    return entries;
}

void Strings::init(std::string_view language) {
    // "tr" gives column 2. An unknown language gives 4, for which at throws.
    const auto column = std::find(languageCodes.begin(), languageCodes.end(), language) - languageCodes.begin();
    for (const auto table : {gameTexts(), noticeTexts()})
        for (const TextEntry& entry : table)
            *entry.field = entry.translations.at(column);
}
