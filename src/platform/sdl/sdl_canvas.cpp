#include "platform/sdl/sdl_canvas.h"

#include "platform/sdl/picture_page.h"
#include "platform/sdl/resample.h"
#include "platform/sdl/text_raster.h"

#include <malloc.h>

#include <cmath>

namespace {

/// In squares of the screen's shorter side: room for the busiest screen with its animations, and the last two visited.
constexpr std::size_t cachedSquares = 7;
/// Longer than any animation holds one of its pictures.
constexpr int framesAPageIsKept = 30;
/// Ten seconds; a trim takes a tenth of a millisecond.
constexpr int framesBetweenTrims = 300;

Uint8 byteOf(double alpha) { return static_cast<Uint8>(std::lround(255 * alpha)); }

} // namespace

SdlCanvas::SdlCanvas(SdlFonts& fonts) : fonts_(fonts) {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, the allocator would keep the memory of every page that was decoded and dropped.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void SdlCanvas::useRenderer(SDL_Renderer* renderer) {
    renderer_.reset(required(renderer, "cannot draw"));
    measure();
}

void SdlCanvas::dropRenderer() {
    sprites_.reset(0);
    renderer_.reset();
}

void SdlCanvas::measure() {
    SDL_GetRendererOutputSize(renderer(), &size_.width, &size_.height);
    const auto side = static_cast<std::size_t>(std::min(size_.width, size_.height));
    sprites_.reset(cachedSquares * side * side);
}

void SdlCanvas::clip(const PixelRect& area) {
    const SDL_Rect rect = toSdl(area);
    SDL_RenderSetClipRect(renderer(), &rect);
}

void SdlCanvas::fill(const PixelRect& area, Color color, double alpha) {
    const SDL_Rect rect = toSdl(area);
    SDL_SetRenderDrawBlendMode(renderer(), alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer(), redOf(color), greenOf(color), blueOf(color), byteOf(alpha));
    SDL_RenderFillRect(renderer(), &rect);
}

void SdlCanvas::drawPicture(const AtlasPage& page, const PixelRect& source, const PixelRect& target, bool mirrored,
                            double alpha) {
    const auto scale = [&] {
        return upload(*resample(pixelsOf(page), source, {target.width, target.height}, mirrored), 0, 0);
    };
    const SpriteCache::PictureKey key = {&page, source.x, source.y, target.width, target.height, mirrored};
    copy(sprites_.get(key, scale), target.x, target.y, alpha);
}

void SdlCanvas::drawText(const TextRun& run, int x, int baseline, double alpha) {
    const auto draw = [&] {
        const TextPicture picture = rasterise(run, fonts_);
        return upload(*picture.surface, picture.left, picture.top);
    };
    const SpriteCache::TextKey key = {run.text, run.typeface, run.size, run.color, run.outline, run.letterSpacing};
    copy(sprites_.get(key, draw), x, baseline, alpha);
}

const SDL_Surface& SdlCanvas::pixelsOf(const AtlasPage& page) {
    DecodedPage& decoded = pages_[&page];
    if (!decoded.pixels)
        decoded.pixels = static_cast<const PicturePage&>(page).decode();
    decoded.idleFrames = 0;
    return *decoded.pixels;
}

void SdlCanvas::agePages() {
    for (auto page = pages_.begin(); page != pages_.end();)
        page = ++page->second.idleFrames > framesAPageIsKept ? pages_.erase(page) : std::next(page);
#ifdef __GLIBC__
    // The texts of changing numbers come and go every turn. The holes they leave would stay resident for good, and a
    // long endless game would creep.
    if (++framesSinceTrim_ >= framesBetweenTrims) {
        framesSinceTrim_ = 0;
        malloc_trim(0);
    }
#endif
}

Sprite SdlCanvas::upload(SDL_Surface& surface, int left, int top) const {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(&surface, &mode);
    Sprite sprite = {.texture = {}, .area = {left, top, surface.w, surface.h}, .opaque = mode == SDL_BLENDMODE_NONE};
    sprite.texture.reset(required(SDL_CreateTextureFromSurface(renderer(), &surface), "no room for a picture"));
    return sprite;
}

void SdlCanvas::copy(const Sprite& sprite, int x, int y, double alpha) const {
    SDL_Texture* const texture = sprite.texture.get();
    SDL_SetTextureBlendMode(texture, sprite.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, byteOf(alpha));
    const SDL_Rect target = {x + sprite.area.x, y + sprite.area.y, sprite.area.width, sprite.area.height};
    SDL_RenderCopy(renderer(), texture, nullptr, &target);
}
