#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The line being edited behind a Keyboard: valid UTF-8 without control characters, never too long.
class TypedLine {
public:
    TypedLine(std::string_view text, std::size_t maxLength);

    std::string text() const;
    void append(std::string_view typed);
    void eraseLast();

private:
    std::u32string characters_;
    std::size_t maxLength_;
};
