/*
 * Answers the system calls with the standard library and SDL; a link that cannot be opened ends in
 * a warning, not in an exception.
 */
#include "platform/sdl/sdl_system.h"

#include "platform/sdl/upper_case.h"

#include <SDL.h>

#include <iostream>

double SdlSystem::now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::string SdlSystem::upperCase(const std::string& text) { return unicodeUpperCase(text, language_); }

void SdlSystem::keepAwake() { SDL_DisableScreenSaver(); }

void SdlSystem::openLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        warn("cannot open " + address + ": " + SDL_GetError());
}

// The flush of std::endl brings each line out at once, even into a pipe.
void SdlSystem::trace(const std::string& line) { std::cout << line << std::endl; }

void SdlSystem::warn(const std::string& line) { std::cerr << "kaldermoor: " << line << '\n'; }
