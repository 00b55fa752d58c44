#pragma once

#include <string>
#include <string_view>

/// A quantity in a few characters, such as "2.5", "1.2K" or "37M". A single digit before a letter gets `decimals`.
std::string quantityText(double number, int decimals, std::string_view language);
