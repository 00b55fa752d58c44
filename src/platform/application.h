#pragma once

#include <string>

constexpr int framesPerSecond = 30;

enum class TouchPhase { began, moved, ended, cancelled };

/// What a backend drives. Calls come one at a time, on one thread; positions are in device pixels.
class Application {
public:
    virtual ~Application() = default;

    /// One step of the logic; called `framesPerSecond` times a second.
    virtual void frame() = 0;
    /// Draws what changed since the last call, which may be nothing.
    virtual void draw() = 0;
    /// The canvas lost its content or changed its size.
    virtual void canvasChanged() = 0;
    /// A font arrived late, so texts measured before are measured and drawn again.
    virtual void fontsChanged() = 0;

    /// One finger counts at a time: a backend reports no other until it is lifted.
    virtual void touch(TouchPhase phase, double x, double y) = 0;
    virtual bool showsHandAt(double x, double y) = 0;
    virtual void backKey() = 0;
    /// `composing` is what an input method shows behind the text and has not handed over yet.
    virtual void textEdited(const std::string& text, const std::string& composing) = 0;
    /// The player pressed the keyboard's key that ends typing.
    virtual void typingEnded() = 0;

    virtual void applicationActivate() = 0;
    virtual void applicationDeactivate() = 0;
};
