/*
 * Turns the JSON index of an atlas folder into pages and their textures, checking each number
 * against a range. The helpers throw on a missing key, a wrong type or a number out of range.
 * readAtlasIndex turns that into an empty list, so one bad entry discards the whole index.
 */
#include "engine/atlas_index.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

constexpr int largestSide = 8192;

double numberIn(const nlohmann::json& entry, const char* key, double lowest, double highest) {
    const auto value = entry.at(key).get<double>();
    if (value < lowest || value > highest)
        throw std::out_of_range(key);
    return value;
}

int wholeIn(const nlohmann::json& entry, const char* key, int lowest, int highest) {
    // The range is checked before the cast, so the value fits an int. A fraction is cut off: 12.7
    // becomes 12.
    return static_cast<int>(numberIn(entry, key, lowest, highest));
}

Texture readTexture(const nlohmann::json& entry, PixelSize page, double scale) {
    Texture texture;
    PixelRect& region = texture.region;
    region.x = wholeIn(entry, "x", 0, page.width);
    region.y = wholeIn(entry, "y", 0, page.height);
    // Needs x and y read first. On a page 1024 wide, an x of 1000 allows a width of at most 24,
    // which keeps the region inside the page.
    region.width = wholeIn(entry, "w", 0, page.width - region.x);
    region.height = wholeIn(entry, "h", 0, page.height - region.y);
    // Pixels become points here: at scale 2, a left of 10 and a width of 64 give 5 and 32. The
    // size below is not divided.
    texture.painted = {numberIn(entry, "left", -largestSide, largestSide) / scale,
                       numberIn(entry, "top", -largestSide, largestSide) / scale, region.width / scale,
                       region.height / scale};
    texture.size = {numberIn(entry, "width", 1, largestSide), numberIn(entry, "height", 1, largestSide)};
    return texture;
}

AtlasIndexPage readPage(const nlohmann::json& entry, double scale) {
    AtlasIndexPage page;
    page.file = entry.at("file").get<std::string>();
    page.size = {wholeIn(entry, "width", 1, largestSide), wholeIn(entry, "height", 1, largestSide)};
    for (const auto& texture : entry.at("textures").items())
        page.textures[texture.key()] = readTexture(texture.value(), page.size, scale);
    return page;
}

} // namespace

std::vector<AtlasIndexPage> readAtlasIndex(const std::string& text, double scale) {
    try {
        const auto index = nlohmann::json::parse(text);
        std::vector<AtlasIndexPage> pages;
        for (const auto& entry : index.at("pages"))
            pages.push_back(readPage(entry, scale));
        return pages;
    } catch (const std::exception&) {
        return {};
    }
}
