#pragma once

#include <string>
#include <string_view>

/// A quantity in a few characters, such as "2.5", "1.2K", "37M" or "∞". A single digit before a letter gets `decimals`.
std::string quantityText(double number, int decimals, std::string_view language);
