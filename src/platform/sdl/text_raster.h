#pragma once

#include "platform/canvas.h"
#include "platform/sdl/sdl_fonts.h"

/// A drawn run, and where its corner lies from the left end of the baseline.
struct TextPicture {
    Surface surface;
    int left = 0;
    int top = 0;
};

TextPicture rasterise(const TextRun& run, SdlFonts& fonts);
