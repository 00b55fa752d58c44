#pragma once

#include "engine/quad.h"
#include "ui/tappable.h"

/// A rectangle, white until coloured. At alpha 0 it is an invisible tap area.
class SuperQuad : public Describable<Quad> {
public:
    SuperQuad(double x, double y, double width, double height, bool handCursor = false, double alpha = 0)
        : Describable(width, height) {
        moveTo(x, y);
        setUseHandCursor(handCursor);
        setAlpha(alpha);
    }

private:
    bool offers(TooltipKind kind) const override { return kind != TooltipKind::region; }
};
