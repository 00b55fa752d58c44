#pragma once

#include "engine/geometry.h"
#include "support/windowless_platform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Main;
class Node;

/// A text on screen, without its markup, and its box in design points.
struct ShownText {
    std::string text;
    Box box;
    bool overflows = false;
    /// The part of the screen that its lines really cover.
    Box ink;
    bool lacksGlyph = false;
    /// Whether it can be seen in full, and not under a dim layer or another screen.
    bool onTop = false;
    /// How many of the texts before it lie under the picture on which it stands.
    std::size_t textsUnderItsPlate = 0;
};

/// One launch of the real game on the windowless platform, worked by hand. Positions are in design points.
/// There is one at a time; to relaunch, destroy it and make another on the same storage.
class RunningGame {
public:
    explicit RunningGame(Storage& storage, const WindowlessPlatform::Options& options = {});
    ~RunningGame();

    WindowlessPlatform& device() { return device_; }
    Application& application();

    void frames(int count);
    void touch(TouchPhase phase, Point point);
    void tap(Point point);
    /// Taps the middle of a node and all that is visible in it. Whatever covers it there gets the tap.
    void tap(const Node& node);
    /// Taps the topmost text that reads so, in any case. Throws if there is none.
    void tapText(const std::string& text);
    /// Taps a button of the open message dialog, counting from 0. Throws if there is none.
    void tapDialogButton(std::size_t index);
    void type(const std::string& text);
    void back();

    /// The texts on screen, covered or not, in drawing order.
    std::vector<ShownText> texts() const;
    /// Whether some text on screen contains this one, in any case.
    bool shows(const std::string& text) const;
    static int dialogButtons();
    /// Draws the screen into a PNG file.
    [[nodiscard]] bool shot(const std::string& path);

    /// Sees every screen on which something is tapped.
    std::function<void()> beforeTap;

private:
    WindowlessPlatform device_;
    std::unique_ptr<Main> main_;
};
