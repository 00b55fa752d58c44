#pragma once

#include "engine/node.h"
#include "engine/texture.h"

#include <cstdint>

/// A looping frame animation. Its frame follows from the frame clock, so a hidden one costs nothing.
class MovieClip : public Node {
public:
    MovieClip(std::vector<Texture> frames, int fps);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const;
    /// Plays on from that frame.
    void setCurrentFrame(int frame);

    Box box() const override;
    void draw(DisplayList& list, const Placement& placement) const override;

private:
    std::vector<Texture> frames_;
    int fps_;
    int startFrame_ = 0;
    std::int64_t startTick_;
};
