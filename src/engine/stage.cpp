/*
 * Lists the visible tree afresh on every `draw`, compares that list with the one from the call
 * before and repaints only the areas that differ. Touches run the other way: a point is resolved
 * to the node under it, which may cost the focused input its keyboard, and then goes to the touch
 * tracker. Typed text goes straight to the focused input. A stage makes itself the current one
 * when built, so one must exist before `current` is called.
 */
#include "engine/stage.h"

#include "engine/text_input.h"
#include "platform/platform.h"

namespace {
Stage* currentStage = nullptr;
}

Stage::Stage() { currentStage = this; }

Stage::~Stage() { currentStage = nullptr; }

Stage& Stage::current() { return *currentStage; }

void Stage::setViewport(const PixelRect& viewport) {
    viewport_ = viewport;
    root_->moveTo(viewport.x, viewport.y);
    wholeScreenStale_ = true;
}

void Stage::setColor(Color color) {
    color_ = color;
    wholeScreenStale_ = true;
}

void Stage::draw() {
    next_.clear();
    nextLooks_.clear();
    root_->visitVisible({}, [this](const Node& node, const Placement& placement) {
        node.draw(next_, placement);
        if (node.takesTaps()) {
            node.visitHiddenChildren(placement,
                                     [this](const Node& look, const Placement& at) { look.draw(nextLooks_, at); });
        }
    });
    // From here on `shown_` is the new frame and `next_` the old one, which the comparison below
    // still needs.
    std::swap(shown_, next_);

    Canvas& canvas = platform().canvas;
    const PixelRect screen = {0, 0, canvas.size().width, canvas.size().height};
    const std::vector<PixelRect> changes =
        shown_.changesSince(next_, viewport_.intersection(screen), canvas.pixelsPerArea());
    // The exchange stands first, so the flag is reset whichever branch follows. A canvas that does
    // not keep its frame has no unchanged parts to rely on, so there any change means painting the
    // whole screen.
    if (std::exchange(wholeScreenStale_, false) || (!changes.empty() && !canvas.keepsFrame()))
        redraw({screen});
    else if (!changes.empty())
        redraw(changes);
    // After the frame, so that what it needs comes first.
    if (nextLooks_ != looks_ || canvas.preparedRound() != looksRound_) {
        std::swap(looks_, nextLooks_);
        looksRound_ = canvas.preparedRound();
        looks_.prepare(canvas);
    }
}

void Stage::redraw(const std::vector<PixelRect>& areas) {
    Canvas& canvas = platform().canvas;
    for (const PixelRect& area : areas) {
        canvas.clip(area);
        canvas.fill(area, color_, 1);
        const PixelRect inside = area.intersection(viewport_);
        // The background fills the whole area, but the nodes are clipped to the viewport, so what
        // reaches beyond it is cut off.
        canvas.clip(inside);
        shown_.draw(canvas, inside);
    }
    canvas.present(areas);
}

Node* Stage::hitTest(Point point) {
    const Box viewport = {root_->x(), root_->y(), static_cast<double>(viewport_.width),
                          static_cast<double>(viewport_.height)};
    return viewport.contains(point) ? root_->hitTest(point, {}) : nullptr;
}

void Stage::touch(TouchPhase phase, Point point) {
    Node* const hit = hitTest(point);
    // A touch that begins on a direct child of the focused input leaves the keyboard open.
    if (phase == TouchPhase::began && (hit == nullptr || hit->parent() != focus_.get()))
        setFocus(nullptr);
    touches_.touch(phase, hit);
}

bool Stage::showsHandAt(Point point) {
    for (const Node* node = hitTest(point); node != nullptr; node = node->parent())
        if (node->useHandCursor())
            return true;
    return false;
}

void Stage::setFocus(TextInput* input) {
    // `focus_` is emptied before the call, while the exchanged pointer keeps the old input alive
    // until `loseFocus` returns. An input that already has the focus does not lose it, but gains
    // it again below.
    if (focus_ && focus_.get() != input)
        std::exchange(focus_, nullptr)->loseFocus();
    if (input != nullptr) {
        focus_ = std::static_pointer_cast<TextInput>(input->shared_from_this());
        input->gainFocus();
    }
}

void Stage::textEdited(const std::string& text, const std::string& composing) {
    if (focus_)
        focus_->edit(text, composing);
}
