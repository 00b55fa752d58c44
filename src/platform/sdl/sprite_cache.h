#pragma once

#include "platform/canvas.h"
#include "platform/sdl/sdl_handles.h"

#include <list>
#include <map>
#include <tuple>
#include <variant>

/// A picture or a text at the very size at which it is drawn, so that drawing it is a plain copy.
struct Sprite {
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
    /// From the point at which it is drawn.
    PixelRect area;
    bool opaque = false;
};

/// Keeps the sprites that were drawn last, up to a number of pixels.
class SpriteCache {
public:
    /// The page, the region's corner, the size on screen, and whether it is mirrored.
    using PictureKey = std::tuple<const AtlasPage*, int, int, int, int, bool>;
    using TextKey = std::tuple<std::u32string, Typeface, double, Color, double, double>;
    using Key = std::variant<PictureKey, TextKey>;

    void reset(std::size_t capacity);

    /// The sprite of that key, from `make()` if it is not kept. The reference is good until the next call.
    template <class Maker>
    const Sprite& get(const Key& key, const Maker& make) {
        const Sprite* const kept = find(key);
        return kept != nullptr ? *kept : insert(key, make());
    }

private:
    using Entries = std::list<std::pair<Key, Sprite>>;

    const Sprite* find(const Key& key);
    const Sprite& insert(const Key& key, Sprite sprite);

    /// The one drawn last comes first.
    Entries entries_;
    std::map<Key, Entries::iterator> index_;
    std::size_t pixels_ = 0;
    std::size_t capacity_ = 0;
};
