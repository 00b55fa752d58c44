#pragma once

#include "ui/super_sprite.h"

/// A check box. A tap does not change it: its callback decides.
class CheckButton : public SuperSprite {
public:
    CheckButton(double x, double y, Callback func);

    bool checked() const { return checked_->visible(); }
    void setChecked(bool checked);

private:
    Node* unchecked_;
    Node* checked_;
};
