/*
 * Draws a single-coloured rectangle whose box serves both for painting and for touches.
 */
#pragma once

#include "engine/display_list.h"
#include "engine/node.h"

/// A rectangle of one colour.
class Quad : public Node {
public:
    Quad(double width, double height, Color color = 0xFFFFFF) : size_{width, height}, color_(color) {}

    // Nothing is reported: the next display list differs in this colour, which gets it redrawn.
    void setColor(Color color) { color_ = color; }

    Box box() const override { return {0, 0, size_.width, size_.height}; }
    void draw(DisplayList& list, const Placement& placement) const override { list.addFill(box(), color_, placement); }

private:
    Size size_;
    Color color_;
};
