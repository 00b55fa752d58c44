/*
 * Keeps one frame count and one callback list for the whole program. An entry points to its node
 * without owning it, and stays valid because a node's destructor calls removeAll. Nothing here
 * locks, so all calls must come from one thread.
 */
#include "engine/frame_clock.h"

#include "engine/node.h"

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    const Node* owner;
    Callback callback;

    bool operator==(const Entry&) const = default;
};

std::vector<Entry> entries;
std::int64_t frames = 0;

bool isListed(const Entry& entry) { return std::find(entries.begin(), entries.end(), entry) != entries.end(); }

} // namespace

std::int64_t FrameClock::frame() { return frames; }

void FrameClock::tick() {
    // Counted before the callbacks run, so they already see the new number.
    ++frames;
    // Callbacks add, remove and free one another: one added now first runs in the next frame, one removed never again.
    for (const Entry& entry : std::vector(entries)) {
        // Must come before the owner is touched: a listed entry is the proof that its node still
        // exists.
        if (!isListed(entry))
            continue;
        const auto keepAlive = entry.owner->shared_from_this();
        entry.callback();
    }
}

void FrameClock::add(Node& owner, const Callback& callback) {
    if (!isListed({&owner, callback}))
        entries.push_back({&owner, callback});
}

void FrameClock::remove(const Node& owner, const Callback& callback) { std::erase(entries, Entry{&owner, callback}); }

void FrameClock::removeAll(const Node& owner) {
    std::erase_if(entries, [&owner](const Entry& entry) { return entry.owner == &owner; });
}
