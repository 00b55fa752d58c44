#pragma once

#include "ui/super_sprite.h"

#include <string>

/// A bobbing speech bubble that points at something; a tap closes it. It is seen only while it is drawn (`show`,
/// `hide`) and visible: the tutorial switches whole groups invisible while a screen or a dialog covers them.
class Hint : public SuperSprite {
public:
    struct Saved {
        int id = 0;
        bool disabled = false;
        bool visible = true;
        bool completed = false;
    };

    /// `type`, from 1 to 4, is the side on which the arrow sits.
    Hint(int id, std::string desc, Color textColor, int textSize, int type, double x, double y);

    int id() const { return id_; }

    /// Draws the bubble, unless the hint is disabled.
    void show();
    void hide();
    /// True from `show` until `hide`, even if nothing was drawn.
    bool showed() const { return showed_; }
    bool drawn() const { return !children().empty(); }

    /// Hides the hint; the next `show` draws the new arrow.
    void changeType(int type);
    /// Moves and enables the hint. A type other than 0 is passed to `changeType`.
    void updateCoords(double x, double y, int type = 0);

    /// Disabling leaves a drawn bubble where it is.
    bool disable() const { return disabled_; }
    void setDisable(bool disabled) { disabled_ = disabled; }
    /// Becoming completed hides the hint, but does not stop a later `show`.
    bool complited() const { return completed_; }
    void setComplited(bool completed);

    Saved savedData() const { return {id_, disabled_, visible(), completed_}; }
    void setSavedData(const Saved& saved);
    void reset();

private:
    void drawBubble();
    void animationWaving();

    int id_;
    std::string desc_;
    Color textColor_;
    int textSize_;
    int type_;
    double baseY_;
    bool disabled_ = false;
    bool showed_ = false;
    bool completed_ = false;
    Callback animationWaving_ = [this] { animationWaving(); };
};
