#pragma once

#include "ui/tappable.h"

/// The container that screens and widgets are made of. A tap on anything in it runs its callbacks, then the loss check.
class SuperSprite : public Tappable<Node> {
public:
    explicit SuperSprite(double x = 0, double y = 0) { moveTo(x, y); }

    void touchFunc(TouchPhase phase) override {
        Tappable::touchFunc(phase);
        if (phase == TouchPhase::ended)
            uiHost().checkLoss();
    }
};
