#pragma once

#include "platform/sdl/sdl_canvas.h"

#include <optional>

/// The game's window. Without a display it ends in a FatalError.
class WindowCanvas : public SdlCanvas {
public:
    /// Full screen unless a size is given.
    WindowCanvas(SdlFonts& fonts, std::optional<PixelSize> size);
    ~WindowCanvas() override { dropRenderer(); }

    bool keepsFrame() const override { return !accelerated_; }
    void present(const std::vector<PixelRect>& changed) override;

    /// Follows the window to its new size, or recovers from the loss of the graphics device.
    void renew();
    bool hidden() const;
    /// Device pixels in one of the units in which the system places the pointer.
    double pixelsPerUnit() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    bool accelerated_;
};
