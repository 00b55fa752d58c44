/*
 * Compares the clock with the start time in each frame until the delay is over.
 */
#include "engine/timer.h"

#include "platform/platform.h"

Timer::Timer(double milliseconds, Callback callback) : delay_(milliseconds), callback_(std::move(callback)) {}

void Timer::start() {
    startTime_ = platform().system.now();
    addFrameCallback(check_);
}

void Timer::stop() { removeFrameCallback(check_); }

void Timer::check() {
    if (platform().system.now() - startTime_ < delay_)
        return;
    // Stopped first, so that the callback may start the timer again.
    stop();
    callback_();
}
