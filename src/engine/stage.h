#pragma once

#include "engine/display_list.h"
#include "engine/node.h"
#include "engine/touch_tracker.h"

#include <string>

class TextInput;

/// Joins the display tree to the screen: draws it, and hands it touches and typed text.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& current();

    Node& root() { return *root_; }
    /// The root lies at the viewport's corner. Outside the viewport there is only the background colour.
    void setViewport(const PixelRect& viewport);
    void setColor(Color color);

    /// Draws what changed since the last call.
    void draw();

    void touch(TouchPhase phase, Point point);
    bool showsHandAt(Point point);

    /// Gives the keyboard to an input, or takes it away.
    void setFocus(TextInput* input);
    void textEdited(const std::string& text, const std::string& composing);

private:
    Node* hitTest(Point point);
    void redraw(const std::vector<PixelRect>& areas);

    std::shared_ptr<Node> root_ = std::make_shared<Node>();
    std::shared_ptr<TextInput> focus_;
    TouchTracker touches_;
    PixelRect viewport_;
    Color color_ = 0;
    DisplayList shown_;
    DisplayList next_;
    /// What the widgets on the screen show when touched, as their pressed looks: a tap shows it at once.
    DisplayList looks_;
    DisplayList nextLooks_;
    int looksRound_ = 0;
    bool wholeScreenStale_ = true;
};
