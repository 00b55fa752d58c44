/*
 * Keeps a pointer to the living Platform, set by its constructor and cleared by its destructor;
 * platform() and randomBetween may only be called in between.
 */
#include "platform/platform.h"

namespace {
Platform* current = nullptr;
}

Platform::Platform(System& system, Canvas& canvas, Fonts& fonts, AssetSource& assets, Audio& audio, Keyboard& keyboard,
                   Storage& storage)
    : system(system), canvas(canvas), fonts(fonts), assets(assets), audio(audio), keyboard(keyboard), storage(storage) {
    current = this;
}

Platform::~Platform() { current = nullptr; }

Platform& platform() { return *current; }

int randomBetween(int lowest, int highest) {
    // From 1 to 6, a random value of 0.5 gives 1 + 3 = 4; the value must stay below 1.
    return lowest + static_cast<int>(platform().system.random() * (highest - lowest + 1));
}
