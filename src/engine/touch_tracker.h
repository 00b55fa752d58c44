#pragma once

#include "engine/node.h"

/// Follows one finger. Nodes hear `began`, and then either `ended`, which is a tap, or `cancelled`.
class TouchTracker {
public:
    /// `hit` is the topmost node under the finger now, if there is one.
    void touch(TouchPhase phase, Node* hit);

private:
    /// A node and all that it lies in, innermost first. Holding it keeps them alive while callbacks dispose them.
    using Path = std::vector<std::shared_ptr<Node>>;

    static Path pathOf(Node* node);
    static const Node* widgetOf(const Path& path);
    static void dispatch(const Path& path, TouchPhase phase);

    Path pressed_;
};
