/*
 * Opens the game's window and gives the canvas a renderer for it: an accelerated one if a graphics
 * device is found and SDL can make it, otherwise the software renderer on the window's surface.
 * The choice made in renew also decides how present shows a frame, by swapping buffers or by
 * copying the changed rectangles.
 */
#include "platform/sdl/window_canvas.h"

#include <cstdlib>
#include <filesystem>

namespace {

/// Without a graphics device SDL would pick a software OpenGL, which costs far more than its own software renderer.
bool hasGraphicsDevice() {
    // With an error code, a failed lookup counts as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri/renderD128", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
}

// Without a size, the window fills the desktop at its full pixel density.
SDL_Window* openWindow(std::optional<PixelSize> size) {
    SDL_DisplayMode desktop = {};
    SDL_GetDesktopDisplayMode(0, &desktop);
    const PixelSize wanted = size.value_or(PixelSize{desktop.w, desktop.h});
    const Uint32 flags = size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI;
    return required(SDL_CreateWindow("Kaldermoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                     wanted.height, flags),
                    "cannot open the window");
}

} // namespace

WindowCanvas::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11,kmsdrm");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text the receiver has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (!hasGraphicsDevice())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw FatalError(std::string("there is no display to open a window on: ") + SDL_GetError());
}

WindowCanvas::WindowCanvas(SdlFonts& fonts, std::optional<PixelSize> size)
    : SdlCanvas(fonts), window_(openWindow(size)), accelerated_(hasGraphicsDevice()) {
    renew();
}

void WindowCanvas::renew() {
    // An accelerated renderer outlives a change of size. The software one is tied to the window's
    // surface, which SDL replaces on a resize, so it is made anew.
    if (accelerated_ && renderer() != nullptr) {
        measure();
        return;
    }
    dropRenderer();
    SDL_Renderer* const accelerated =
        accelerated_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                     : nullptr;
    // Once acceleration fails, the flag stays false and later calls go straight to software.
    accelerated_ = accelerated != nullptr;
    useRenderer(accelerated_ ? accelerated : SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(window_.get())));
}

void WindowCanvas::present(const std::vector<PixelRect>& changed) {
    if (accelerated_) {
        SDL_RenderPresent(renderer());
        return;
    }
    // SDL may still hold drawing commands in its queue; they have to reach the surface before it
    // is copied to the window.
    SDL_RenderFlush(renderer());
    std::vector<SDL_Rect> rects(changed.size());
    std::transform(changed.begin(), changed.end(), rects.begin(), toSdl);
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

bool WindowCanvas::hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// A window 1920 units wide with 3840 pixels of output gives 2. The lower bound of 1 avoids a
// division by zero.
double WindowCanvas::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<double>(size().width) / std::max(1, width);
}
