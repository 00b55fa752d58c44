#pragma once

#include <limits>
#include <span>
#include <string>
#include <variant>

/// The numbers that a field may hold in a saved game: all that the game can write, and little else that it could not
/// run on.
struct SavedRange {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    bool allowsNotANumber = false;
};

/// One scalar key of a saved game. The field's type is the kind of its value: whole, real, flag or text.
struct SavedField {
    const char* key;
    std::variant<int*, double*, bool*, std::string*> field;
    SavedRange range = {};
};

/// The one table by which games are written, checked and read.
std::span<const SavedField> savedFields();
