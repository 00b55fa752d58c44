/*
 * Colours and whole-pixel rectangles for the drawing code; a rectangle covers x up to, but not
 * including, right().
 */
#pragma once

#include <algorithm>
#include <cstdint>

/// 0xRRGGBB.
using Color = std::uint32_t;

// The shift binds tighter than the mask: 0x1E0F08 gives 0x1E.
constexpr std::uint8_t redOf(Color color) { return color >> 16 & 0xFF; }
constexpr std::uint8_t greenOf(Color color) { return color >> 8 & 0xFF; }
constexpr std::uint8_t blueOf(Color color) { return color & 0xFF; }

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Rectangles that merely touch at an edge do not overlap, as their intersection has no width
    // or height.
    bool overlaps(const PixelRect& other) const { return !intersection(other).empty(); }

    // For rectangles that lie apart the size turns negative: x 0 to 10 and x 15 to 20 give a width
    // of -5. Test the result with empty() before using it.
    PixelRect intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    /// The smallest rectangle that holds both.
    PixelRect joined(const PixelRect& other) const {
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};
