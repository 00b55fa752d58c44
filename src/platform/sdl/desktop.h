#pragma once

#include "platform/platform.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/file_storage.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/window_canvas.h"

struct DesktopOptions {
    /// Full screen if there is none.
    std::optional<PixelSize> window;
    /// The user's data folder if empty.
    std::string dataFolder;
};

/// The platform of a computer with a window, and its main loop.
class Desktop {
public:
    explicit Desktop(const DesktopOptions& options);

    /// Returns when the application quits or the window is closed.
    void run(Application& application);

private:
    void handle(const SDL_Event& event, Application& application);
    void handleWindowEvent(Uint8 what, Application& application);

    // First, so that a second game on the same saves stops before it opens a window.
    FileStorage storage_;
    SdlSystem system_;
    SdlFonts fonts_;
    WindowCanvas canvas_;
    FileAssets assets_;
    SdlAudio audio_;
    SdlInput input_;
    Platform platform_;
};
