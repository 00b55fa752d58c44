#pragma once

#include "engine/node.h"
#include "engine/texture.h"

#include <cstdint>

/// A looping frame animation. Its frame follows from the frame clock, so a hidden one costs nothing.
class MovieClip : public Node {
public:
    /// Pictures a second of every animation.
    static constexpr int rate = 25;

    explicit MovieClip(std::vector<Texture> frames);

    /// Whether the animations show their next pictures in this frame: in 25 frames of 30. What else moves by the clock
    /// can step with them, and a frame that changes nothing else need not be drawn.
    static bool stepsNow();

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const;
    /// Plays on from that frame.
    void setCurrentFrame(int frame);

    Box box() const override;
    void draw(DisplayList& list, const Placement& placement) const override;

private:
    std::vector<Texture> frames_;
    int startFrame_ = 0;
    std::int64_t startTick_;
};
