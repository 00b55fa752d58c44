#pragma once

#include "ui/super_image.h"
#include "ui/super_sprite.h"

/// A star of the victory screen. It shows nothing until it is first lit or put out.
class Star : public SuperSprite {
public:
    Star(double x, double y) : SuperSprite(x, y) {
        lit_.setVisible(false);
        unlit_.setVisible(false);
    }

    bool on() const { return lit_.visible(); }

    void setOn(bool on) {
        lit_.setVisible(on);
        unlit_.setVisible(!on);
    }

private:
    Node& lit_ = add<SuperImage>("starOn", "OtherMenu2Atlas");
    Node& unlit_ = add<SuperImage>("starOff", "OtherMenu2Atlas");
};
