#include "engine/movie_clip.h"

#include "engine/display_list.h"
#include "engine/frame_clock.h"

namespace {
/// How many animation frames have passed by that frame of the clock. All clips step together, so some frames draw
/// nothing new.
std::int64_t ticks(std::int64_t frame) { return frame * MovieClip::rate / framesPerSecond; }
std::int64_t ticks() { return ticks(FrameClock::frame()); }
} // namespace

bool MovieClip::stepsNow() { return ticks() != ticks(FrameClock::frame() - 1); }

MovieClip::MovieClip(std::vector<Texture> frames) : frames_(std::move(frames)), startTick_(ticks()) {
    if (frames_.empty())
        frames_.emplace_back();
}

int MovieClip::currentFrame() const { return static_cast<int>((startFrame_ + ticks() - startTick_) % numFrames()); }

void MovieClip::setCurrentFrame(int frame) {
    startFrame_ = frame;
    startTick_ = ticks();
}

Box MovieClip::box() const { return {0, 0, frames_.front().size.width, frames_.front().size.height}; }

void MovieClip::draw(DisplayList& list, const Placement& placement) const {
    list.addPicture(frames_[currentFrame()], placement);
}
