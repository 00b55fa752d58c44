#pragma once

#include "engine/callback.h"

#include <cstdint>

class Node;

/// Counts the frames and runs the nodes' frame callbacks, in the order in which they were added.
class FrameClock {
public:
    static std::int64_t frame();
    static void tick();

    static void add(Node& owner, const Callback& callback);
    static void remove(const Node& owner, const Callback& callback);
    static void removeAll(const Node& owner);
};
