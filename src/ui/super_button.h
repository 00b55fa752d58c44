#pragma once

#include "ui/super_sprite.h"

#include <string>

class SuperImage;
class SuperText;

enum class ButtonKind { Normal, Big, Small, Plus, Minus, Close };

struct ButtonOptions {
    /// It can show as selected.
    bool isActivable = false;
    /// It can blink.
    bool isSplashble = false;
};

/// A push button. Its states are only looks: the callbacks run in every one, and check their own preconditions.
/// A state for which the button has no picture shows nothing.
class SuperButton : public SuperSprite {
public:
    SuperButton(const std::string& text, double x, double y, const Callback& func, ButtonKind kind = ButtonKind::Normal,
                ButtonOptions options = {});

    /// Replaces the callback given at creation or by the last call. An empty one changes nothing.
    void setFunc(const Callback& func);

    std::string text() const;
    void setText(const std::string& text);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Selected.
    bool yellow() const { return yellow_; }
    void setYellow(bool yellow);
    /// Busy.
    bool gray() const { return gray_; }
    void setGray(bool gray);
    /// Blinking.
    bool splashed() const { return splashed_; }
    void setSplashed(bool splashed);

    /// Plus and minus buttons are silent unless told otherwise.
    void setClicks(bool clicks) { clicks_ = clicks; }

    void touchFunc(TouchPhase phase) override;
    bool takesTaps() const override { return true; }

private:
    void makeCaption(const std::string& text, const Box& box);
    void showLook();
    void blink();

    ButtonKind kind_;
    Callback func_;
    SuperImage* up_ = nullptr;
    SuperImage* down_ = nullptr;
    SuperImage* selected_ = nullptr;
    SuperImage* frame_ = nullptr;
    SuperImage* grey_ = nullptr;
    SuperText* caption_ = nullptr;
    bool enabled_ = true;
    bool yellow_ = false;
    bool gray_ = false;
    bool splashed_ = false;
    bool pressed_ = false;
    bool clicks_;
    int blinkCounter_ = 0;
    Callback blink_ = [this] { blink(); };
};
