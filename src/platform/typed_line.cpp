/*
 * Keeps the edited line as decoded characters, so that the limit and the erasing count code points
 * and not bytes; UTF-8 is made only when the text is read.
 */
#include "platform/typed_line.h"

#include "platform/utf8.h"

TypedLine::TypedLine(std::string_view text, std::size_t maxLength) : maxLength_(maxLength) { append(text); }

std::string TypedLine::text() const { return utf8::encode(characters_); }

void TypedLine::append(std::string_view typed) {
    for (const char32_t character : utf8::decode(typed)) {
        // Control characters are dropped before the limit is checked, so they use up none of it.
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        if (!control && characters_.size() < maxLength_)
            characters_ += character;
    }
}

void TypedLine::eraseLast() {
    if (!characters_.empty())
        characters_.pop_back();
}
