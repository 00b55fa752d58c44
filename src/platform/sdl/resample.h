#pragma once

#include "platform/pixels.h"
#include "platform/sdl/sdl_handles.h"

/// Weighs each colour by its opacity, so that the colour of transparent pixels cannot bleed when they are mixed.
void premultiply(SDL_Surface& surface);

/// Scales a region of a premultiplied surface with a sharp (Catmull-Rom) filter; nothing outside the region is read.
/// The result has plain colours again, and its blend mode is none if it is opaque.
Surface resample(const SDL_Surface& source, const PixelRect& region, PixelSize size, bool mirrored);
