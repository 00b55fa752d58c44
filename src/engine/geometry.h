/*
 * Plain values for points, boxes and nested placements. A placement scales first and then shifts,
 * and placing one in another folds both into one, so a chain from the root down to a node becomes
 * a single mapping.
 */
#pragma once

#include <algorithm>

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    Point centre() const { return {x + width / 2, y + height / 2}; }

    /// The smallest box that holds both. An empty one counts for nothing.
    Box joined(const Box& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - top};
    }

    bool contains(Point point) const {
        // The right and bottom edges are outside, so two boxes side by side never both claim a
        // point on their border.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// Where a node's own points end up, and how opaque it is there. A negative `scaleX` mirrors.
struct Placement {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    Point place(Point point) const { return {x + point.x * scaleX, y + point.y * scaleY}; }

    Box place(const Box& box) const {
        // Mirroring turns the right edge into the left one. With x 100 and scaleX -2, a box from
        // 10 to 40 lands at 20 with width 60, so the width stays positive.
        const Point corner = place(Point{scaleX < 0 ? box.x + box.width : box.x, box.y});
        return {corner.x, corner.y, box.width * (scaleX < 0 ? -scaleX : scaleX), box.height * scaleY};
    }

    // Placing a point with the result equals placing it with `inner` and then with this one.
    // Opacities multiply: 0.5 within 0.5 gives 0.25.
    Placement place(const Placement& inner) const {
        const Point origin = place(Point{inner.x, inner.y});
        return {origin.x, origin.y, scaleX * inner.scaleX, scaleY * inner.scaleY, alpha * inner.alpha};
    }
};
