/*
 * Keeps the display tree together: a parent holds its children by shared pointer, and a child
 * points back with a plain one. That back pointer is cleared whenever the two part, because
 * something else may keep the child alive longer.
 */
#include "engine/node.h"

#include "engine/frame_clock.h"

#include <algorithm>

Node::~Node() {
    FrameClock::removeAll(*this);
    disposeChildren();
}

void Node::adopt(std::shared_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::dispose() {
    FrameClock::removeAll(*this);
    // The pointer from shared_from_this keeps the node alive during the erase. It may be the last
    // one, so nothing may touch the node after this statement.
    if (parent_ != nullptr)
        std::erase(std::exchange(parent_, nullptr)->children_, shared_from_this());
}

void Node::disposeChildren() {
    for (const auto& child : std::exchange(children_, {}))
        child->parent_ = nullptr;
}

void Node::moveTo(double x, double y) {
    setX(x);
    setY(y);
}

void Node::setAlpha(double alpha) { placement_.alpha = std::clamp(alpha, 0.0, 1.0); }

bool Node::onScreen() const { return visible_ && (parent_ == nullptr || parent_->onScreen()); }

void Node::addFrameCallback(const Callback& callback) { FrameClock::add(*this, callback); }

void Node::removeFrameCallback(const Callback& callback) { FrameClock::remove(*this, callback); }

Placement Node::placementOnScreen() const {
    return parent_ == nullptr ? placement_ : parent_->placementOnScreen().place(placement_);
}

Node* Node::hitTest(Point point, const Placement& parentPlacement) {
    if (!visible_ || !touchable_)
        return nullptr;
    const Placement placement = parentPlacement.place(placement_);
    // Later children lie on top and are asked first. They are asked even when the point is outside
    // this node's own box, which comes last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (Node* const hit = (*child)->hitTest(point, placement))
            return hit;
    return placement.place(box()).contains(point) ? this : nullptr;
}
