#include "platform/sdl/failure_window.h"

#include <SDL.h>

void showFailureWindow(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kaldermoor", text.c_str(), nullptr);
}
