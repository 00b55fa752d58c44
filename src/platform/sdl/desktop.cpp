#include "platform/sdl/desktop.h"

#include "platform/sdl/data_folder.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double frameLength = 1000.0 / framesPerSecond;
/// After a longer stall, such as a suspended machine, the frames that were missed are dropped.
constexpr double longestCatchUp = 4 * frameLength;

std::filesystem::path dataFolder(const DesktopOptions& options) {
    if (!options.dataFolder.empty())
        return options.dataFolder;
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace

Desktop::Desktop(const DesktopOptions& options)
    : storage_(dataFolder(options)), fonts_(programFolder()), canvas_(fonts_, options.window), assets_(programFolder()),
      audio_(programFolder(), system_), input_(canvas_),
      platform_(system_, canvas_, fonts_, assets_, audio_, input_, storage_) {}

void Desktop::run(Application& application) {
    double nextFrame = system_.now();
    while (!system_.quitting()) {
        const double wait = assets_.busy() ? 0 : std::max(0.0, nextFrame - system_.now());
        SDL_Event event;
        for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait))); got != 0 && !system_.quitting();
             got = SDL_PollEvent(&event))
            handle(event, application);

        const bool wasLoading = assets_.busy();
        assets_.deliverNext();
        bool changed = wasLoading && !assets_.busy();

        const double now = system_.now();
        nextFrame = std::max(nextFrame, now - longestCatchUp);
        while (nextFrame <= now) {
            nextFrame += frameLength;
            application.frame();
            canvas_.agePages();
            changed = true;
        }
        if (changed && !canvas_.hidden()) {
            application.draw();
            input_.updateCursor(application);
        }
    }
}

void Desktop::handle(const SDL_Event& event, Application& application) {
    if (event.type == SDL_QUIT)
        system_.quit();
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowEvent(event.window.event, application);
    else if (event.type == SDL_RENDER_DEVICE_RESET)
        handleWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, application);
    else
        input_.handle(event, application);
}

void Desktop::handleWindowEvent(Uint8 what, Application& application) {
    switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        canvas_.renew();
        application.canvasChanged();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        application.canvasChanged();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        application.applicationActivate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input_.cancelTouch(application);
        application.applicationDeactivate();
        break;
    default:
        break;
    }
}
