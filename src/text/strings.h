#pragma once

#include <string>
#include <string_view>

/// Every text of the game in the chosen language, one field for each key of src/text/table/.
class Strings {
public:
    /// Fills the table for "ru", "eu" (Simplified Chinese), "tr" or "es".
    static void init(std::string_view language);

#define TEXT(key, russian, chinese, turkish, spanish) static std::string key;
#include "text/all_texts.inc"
#undef TEXT
};

/// What the player is told when the device, not the game, has something to say. Strings::init fills these too.
class Notices {
public:
#define TEXT(key, russian, chinese, turkish, spanish) static std::string key;
#include "text/notices.inc"
#undef TEXT
};
