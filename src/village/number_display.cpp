#include "village/number_display.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

struct Unit {
    double size;
    const char* letter;
    const char* russianLetter;
    /// From ten of the unit on, the fraction is cut off or else rounded.
    bool cutsFraction;
};

constexpr std::array<Unit, 3> units = {{
    {.size = 1e9, .letter = "B", .russianLetter = "Б", .cutsFraction = false},
    {.size = 1e6, .letter = "M", .russianLetter = "M", .cutsFraction = true},
    {.size = 1e3, .letter = "K", .russianLetter = "T", .cutsFraction = true},
}};

std::string rounded(double number, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

std::string countOf(const Unit& unit, double number, int decimals) {
    const double count = number / unit.size;
    if (std::abs(number) < 10 * unit.size)
        return rounded(count, decimals);
    return rounded(unit.cutsFraction ? std::trunc(count) : count, 0);
}

/// Floors to one decimal, except that a value stored a hair below a decimal, as 2.3 is, keeps that decimal.
double fixNum(double number) { return std::floor((number + 0.00001) * 10) / 10; }

} // namespace

std::string quantityText(double number, int decimals, std::string_view language) {
    if (std::isnan(number))
        return "0";
    // The endless mode can square a multiplier until it overflows.
    if (std::isinf(number))
        return number > 0 ? "∞" : "-∞";
    for (const Unit& unit : units)
        if (std::abs(number) >= unit.size)
            return countOf(unit, number, decimals) + (language == "ru" ? unit.russianLetter : unit.letter);
    const double tenths = fixNum(number);
    return rounded(tenths, tenths == std::floor(tenths) ? 0 : 1);
}
