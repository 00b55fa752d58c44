#pragma once

#include <cmath>
#include <limits>

/// The one way from a real to a whole number: toward zero, held at the 32-bit limits, 0 for not-a-number.
/// Sums and products of whole numbers go through it too, worked out as reals, so that nothing wraps.
inline int whole(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    if (value >= Limits::max())
        return Limits::max();
    return value <= Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// Adds to a whole field. The sum is cut, not the amount.
inline void increase(int& field, double amount) { field = whole(field + amount); }
