#include "village/map_object.h"

#include "engine/movie_clip.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "ui/super_image.h"

namespace {

/// A mirrored picture starts this far left of its place.
constexpr double mirrorShift = 5;

} // namespace

MapObject::MapObject(Kind atlasID, std::string assetName, bool flip)
    : assetName(std::move(assetName)), anim(atlasID != still), flip(flip) {}

void MapObject::draw(double x, double y, bool visible) {
    baseX = x;
    const double width = addPicture().box().width;
    setScaleX(flip ? -1 : 1);
    moveTo(flip ? x + width - mirrorShift : x, y);
    setVisible(visible);
}

Node& MapObject::addPicture() {
    if (!anim)
        return add<SuperImage>(assetName, "CityGraphic1Atlas");
    auto& movie = add<MovieClip>(Assets::getTextures(assetName));
    // Equal animations must not move in step.
    movie.setCurrentFrame(randomBetween(0, movie.numFrames() - 1));
    return movie;
}
