#pragma once

#include "engine/geometry.h"
#include "platform/canvas.h"

#include <memory>

/// A picture in an atlas. One without a page is empty: it draws nothing and has no size.
struct Texture {
    std::shared_ptr<const AtlasPage> page;
    PixelRect region;
    /// Where the region lies in the picture, in points: inside `size` if trimmed, beyond it for shadows and glows.
    Box painted;
    Size size;
};
