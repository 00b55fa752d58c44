#pragma once

#include "engine/callback.h"
#include "engine/geometry.h"
#include "platform/application.h"

#include <memory>
#include <utility>
#include <vector>

class DisplayList;

/// An element of the display tree. A parent owns its children; later ones lie above earlier ones.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// Makes a node as the last child. The reference is good until that node is disposed.
    template <class Child, class... Arguments>
    Child& add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        adopt(child);
        return *child;
    }

    /// Takes the node out of the tree and frees it; a touch or frame callback running in it finishes first.
    void dispose();
    void disposeChildren();

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    double x() const { return placement_.x; }
    double y() const { return placement_.y; }
    void setX(double x) { placement_.x = x; }
    void setY(double y) { placement_.y = y; }
    void moveTo(double x, double y);

    double scaleX() const { return placement_.scaleX; }
    void setScaleX(double scale) { placement_.scaleX = scale; }
    void setScaleY(double scale) { placement_.scaleY = scale; }
    void setScale(double scale) { placement_.scaleX = placement_.scaleY = scale; }

    double alpha() const { return placement_.alpha; }
    /// Held between 0 and 1. A transparent node still takes touches.
    void setAlpha(double alpha);

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is everything that it lies in.
    bool onScreen() const;

    /// Touches pass through an untouchable node and all that is in it.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }

    /// Runs every frame, visible or not, until it is removed or the node is freed. Adding it again changes nothing.
    void addFrameCallback(const Callback& callback);
    void removeFrameCallback(const Callback& callback);

    /// The node's own extent in its own points, without its children: where it takes touches.
    virtual Box box() const { return {}; }
    Placement placementOnScreen() const;
    /// The topmost node at a point, given where this node's parent lies.
    Node* hitTest(Point point, const Placement& parentPlacement);

    /// Calls `visitor(node, placement)` for this node and every visible one in it, in drawing order.
    template <class Visitor>
    void visitVisible(const Placement& parentPlacement, const Visitor& visitor) const {
        if (!visible_)
            return;
        const Placement placement = parentPlacement.place(placement_);
        visitor(*this, placement);
        for (const auto& child : children_)
            child->visitVisible(placement, visitor);
    }

    /// Calls `visitor(child, placement)` for each hidden child, placed as it would be shown in this node at
    /// `placement`.
    template <class Visitor>
    void visitHiddenChildren(const Placement& placement, const Visitor& visitor) const {
        for (const auto& child : children_) {
            if (!child->visible_)
                visitor(*child, placement.place(child->placement_));
        }
    }

    virtual void draw(DisplayList& /*list*/, const Placement& /*placement*/) const {}
    /// Hears of each touch on this node or on one inside it, innermost node first.
    virtual void touchFunc(TouchPhase /*phase*/) {}
    /// A node that takes taps is one widget with all it holds: a finger may move between its parts and still tap.
    virtual bool takesTaps() const { return false; }

private:
    void adopt(std::shared_ptr<Node> child);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Placement placement_;
    bool visible_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
};
