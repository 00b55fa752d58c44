#pragma once

#include "platform/asset_source.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/storage.h"
#include "platform/system.h"

/// Everything a device offers. A backend makes one, and it is what platform() answers for as long as it lives.
struct Platform {
    Platform(System& system, Canvas& canvas, Fonts& fonts, AssetSource& assets, Audio& audio, Keyboard& keyboard,
             Storage& storage);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    System& system;
    Canvas& canvas;
    Fonts& fonts;
    AssetSource& assets;
    Audio& audio;
    Keyboard& keyboard;
    Storage& storage;
};

Platform& platform();

/// A whole number from `lowest` to `highest`, both included, from the platform's random source.
int randomBetween(int lowest, int highest);
