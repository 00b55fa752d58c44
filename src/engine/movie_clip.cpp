#include "engine/movie_clip.h"

#include "engine/display_list.h"
#include "engine/frame_clock.h"

namespace {
/// How many animation frames have passed since the launch. All clips step together, so some ticks draw nothing.
std::int64_t ticks(int fps) { return FrameClock::frame() * fps / framesPerSecond; }
} // namespace

MovieClip::MovieClip(std::vector<Texture> frames, int fps)
    : frames_(std::move(frames)), fps_(fps), startTick_(ticks(fps)) {
    if (frames_.empty())
        frames_.emplace_back();
}

int MovieClip::currentFrame() const { return static_cast<int>((startFrame_ + ticks(fps_) - startTick_) % numFrames()); }

void MovieClip::setCurrentFrame(int frame) {
    startFrame_ = frame;
    startTick_ = ticks(fps_);
}

Box MovieClip::box() const { return {0, 0, frames_.front().size.width, frames_.front().size.height}; }

void MovieClip::draw(DisplayList& list, const Placement& placement) const {
    list.addPicture(frames_[currentFrame()], placement);
}
