/*
 * Remembers the chain of nodes under the finger when a press begins, and tells it whether the
 * press ended on the same widget or was cancelled.
 */
#include "engine/touch_tracker.h"

TouchTracker::Path TouchTracker::pathOf(Node* node) {
    Path path;
    for (; node != nullptr; node = node->parent())
        path.push_back(node->shared_from_this());
    return path;
}

// The nearest node that takes taps stands for the whole path, so a finger may slide between the
// parts of one button without cancelling.
const Node* TouchTracker::widgetOf(const Path& path) {
    for (const auto& node : path)
        if (node->takesTaps())
            return node.get();
    return path.empty() ? nullptr : path.front().get();
}

void TouchTracker::dispatch(const Path& path, TouchPhase phase) {
    for (const auto& node : path)
        node->touchFunc(phase);
}

void TouchTracker::touch(TouchPhase phase, Node* hit) {
    const Path path = pathOf(hit);
    const bool goesOn = phase == TouchPhase::moved || phase == TouchPhase::ended;
    // `pressed_` is emptied before the nodes hear of it. A later `ended` then finds no press and
    // makes no tap.
    if (!goesOn || widgetOf(path) != widgetOf(pressed_))
        dispatch(std::exchange(pressed_, {}), TouchPhase::cancelled);

    if (phase == TouchPhase::began) {
        pressed_ = path;
        dispatch(path, phase);
    } else if (phase == TouchPhase::ended && !pressed_.empty()) {
        pressed_.clear();
        dispatch(path, phase);
    }
}
