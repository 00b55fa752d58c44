/*
 * Shows one texture as a node whose box is the texture's whole size, not just its painted part,
 * and is unaffected by stretching, which lies in the placement.
 */
#pragma once

#include "engine/node.h"
#include "engine/texture.h"

class Image : public Node {
public:
    explicit Image(Texture texture) : texture_(std::move(texture)) {}

    /// Stretches the picture.
    void setWidth(double width);
    void setHeight(double height);

    Box box() const override { return {0, 0, texture_.size.width, texture_.size.height}; }
    void draw(DisplayList& list, const Placement& placement) const override;

private:
    Texture texture_;
};
