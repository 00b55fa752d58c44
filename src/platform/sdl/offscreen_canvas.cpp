#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

OffscreenCanvas::OffscreenCanvas(SdlFonts& fonts, PixelSize size) : SdlCanvas(fonts) { resize(size); }

void OffscreenCanvas::resize(PixelSize size) {
    dropRenderer();
    surface_.reset(required(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888),
                            "no room for the screen"));
    useRenderer(SDL_CreateSoftwareRenderer(surface_.get()));
}

void OffscreenCanvas::present(const std::vector<PixelRect>& changed) {
    SDL_RenderFlush(renderer());
    for (const PixelRect& area : changed)
        pixelsPresented += static_cast<long long>(area.width) * area.height;
}

Color OffscreenCanvas::pixel(int x, int y) const {
    return reinterpret_cast<const Uint32*>(rowOf(*surface_, y))[x] & 0xFFFFFF;
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    const Surface opaque(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
    return opaque && IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}
