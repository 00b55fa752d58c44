// The least that a game of this kind can cost: one scaled picture and sixty sprites, thirty times a second.

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

// Draws until asked to quit; the load is meant to be measured from outside, as nothing is reported
// here.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "Usage: kaldermoor-floor PICTURE WIDTH HEIGHT\n";
        return 1;
    }
    const int width = SDL_atoi(argv[2]);
    const int height = SDL_atoi(argv[3]);
    // Has to precede the window; together with the software renderer it keeps the drawing on the
    // processor.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("Floor", 0, 0, width, height, 0);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* const picture = IMG_LoadTexture(renderer, argv[1]);
    if (picture == nullptr) {
        std::cerr << "kaldermoor-floor: " << SDL_GetError() << '\n';
        return 1;
    }

    constexpr int spriteSide = 48;
    SDL_Surface* const spot = SDL_CreateRGBSurfaceWithFormat(0, spriteSide, spriteSide, 32, SDL_PIXELFORMAT_BGRA32);
    // An alpha of 200 makes each sprite a blend with the picture rather than a plain copy.
    SDL_FillRect(spot, nullptr, SDL_MapRGBA(spot->format, 200, 120, 60, 200));
    SDL_Texture* const sprite = SDL_CreateTextureFromSurface(renderer, spot);
    SDL_FreeSurface(spot);

    // A centred 4:3 area: at 1280 by 720 it is 960 wide and starts at 160, and a sprite's side is
    // 48 * 720 / 600 = 57.
    const SDL_Rect screen = {(width - height * 4 / 3) / 2, 0, height * 4 / 3, height};
    const int side = spriteSide * height / 600;
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 1; SDL_QuitRequested() == SDL_FALSE; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, &screen);
        for (int index = 0; index < 60; ++index) {
            // Sprites move one pixel a frame and wrap within the area, which must be larger than a
            // sprite.
            const SDL_Rect place = {screen.x + (index * 97 + frame) % (screen.w - side), index * 53 % (height - side),
                                    side, side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // Counted from the start, so rounding does not add up: 33, 66, 100 ms.
        const Uint64 due = start + frame * 1000ULL / 30;
        // A late frame gives a delay of 0; without the minimum the unsigned difference would wrap.
        SDL_Delay(due - SDL_min(due, SDL_GetTicks64()));
    }
    SDL_Quit();
    return 0;
}
