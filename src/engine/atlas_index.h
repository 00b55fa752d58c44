#pragma once

#include "engine/texture.h"

#include <map>
#include <string>
#include <vector>

/// What a folder's index says of one picture file. The textures have no page yet.
struct AtlasIndexPage {
    std::string file;
    PixelSize size;
    std::map<std::string, Texture> textures;
};

/// Reads what the picture baker wrote, at `scale` texture pixels to a point. A damaged index gives no pages.
std::vector<AtlasIndexPage> readAtlasIndex(const std::string& text, double scale);
