#pragma once

#include "platform/system.h"

#include <SDL.h>

#include <memory>
#include <string>

template <auto release>
struct Releaser {
    template <class Resource>
    void operator()(Resource* resource) const {
        release(resource);
    }
};

/// Owns a resource of a C library.
template <class Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what SDL made, or ends the program with SDL's reason.
template <class Resource>
Resource* required(Resource* resource, const std::string& failure) {
    if (resource == nullptr)
        throw FatalError(failure + ": " + SDL_GetError());
    return resource;
}

/// Transparent, with the bytes of a pixel in the order blue, green, red, alpha.
inline Surface newSurface(int width, int height) {
    return Surface(required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32),
                            "no room for a picture"));
}

inline Uint8* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}
