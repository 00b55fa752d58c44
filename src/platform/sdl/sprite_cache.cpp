/*
 * Keeps the sprites in a list ordered by last use, with a map from each key to its place there,
 * and drops them from the back to make room. List, map and pixel total have to change together.
 */
#include "platform/sdl/sprite_cache.h"

namespace {
std::size_t pixelsOf(const Sprite& sprite) { return static_cast<std::size_t>(sprite.area.width) * sprite.area.height; }
} // namespace

void SpriteCache::reset(std::size_t capacity) {
    index_.clear();
    entries_.clear();
    pixels_ = 0;
    capacity_ = capacity;
}

const Sprite* SpriteCache::find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end())
        return nullptr;
    // Splicing moves the node itself, so the iterators in index_ stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &entries_.front().second;
}

const Sprite& SpriteCache::insert(const Key& key, Sprite sprite) {
    pixels_ += pixelsOf(sprite);
    // A sprite larger than the whole capacity empties the cache and is kept all the same.
    while (pixels_ > capacity_ && !entries_.empty()) {
        pixels_ -= pixelsOf(entries_.back().second);
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(key, std::move(sprite));
    index_[key] = entries_.begin();
    return entries_.front().second;
}
