/*
 * Draws a bubble as child nodes and disposes of them to hide it, so having children is what counts
 * as drawn. show records the wish even when a disabled hint draws nothing. While a bubble exists,
 * a frame callback moves it up and down around baseY_.
 */
#include "ui/hint.h"

#include "engine/movie_clip.h"
#include "platform/platform.h"
#include "ui/super_image.h"
#include "ui/super_text.h"

#include <cmath>

Hint::Hint(int id, std::string desc, Color textColor, int textSize, int type, double x, double y)
    : SuperSprite(x, y), id_(id), desc_(std::move(desc)), textColor_(textColor), textSize_(textSize), type_(type),
      baseY_(y) {
    setUseHandCursor(true);
    addEvent([this] { hide(); });
}

void Hint::show() {
    showed_ = true;
    if (!drawn() && !disabled_)
        drawBubble();
}

void Hint::hide() {
    showed_ = false;
    removeFrameCallback(animationWaving_);
    disposeChildren();
}

void Hint::drawBubble() {
    const bool arrowOnTop = type_ <= 2;
    // A single small line is set 6 lower: y is 24 with the arrow on top, otherwise 9.
    const bool oneSmallLine = desc_.find('\n') == std::string::npos && textSize_ < 16;
    add<SuperImage>("hint" + std::to_string(type_), "Common");
    add<SuperText>(desc_, textColor_, 5, (arrowOnTop ? 18 : 3) + (oneSmallLine ? 6 : 0), TextStyle::Main, 98, 33,
                   TextOptions{.spacing = -2, .size = textSize_});
    addFrameCallback(animationWaving_);
}

// By the clock, so that all bubbles move in step; and when the map's animations step, so that one frame shows both.
void Hint::animationWaving() {
    if (MovieClip::stepsNow())
        setY(baseY_ + 2 * std::cos(0.009 * platform().system.now()));
}

void Hint::changeType(int type) {
    type_ = type;
    // Otherwise show would find the old bubble still drawn and keep its picture.
    hide();
}

void Hint::updateCoords(double x, double y, int type) {
    if (type != 0)
        changeType(type);
    disabled_ = false;
    // The wave is computed from baseY_, so moveTo alone would be undone at its next step.
    baseY_ = y;
    moveTo(x, y);
}

void Hint::setComplited(bool completed) {
    // Only the change to completed hides; setting it again leaves a bubble shown since then alone.
    if (completed && !completed_)
        hide();
    completed_ = completed;
}

void Hint::setSavedData(const Saved& saved) {
    id_ = saved.id;
    disabled_ = saved.disabled;
    setVisible(saved.visible);
    setComplited(saved.completed);
}

void Hint::reset() {
    setVisible(true);
    disabled_ = false;
    hide();
    completed_ = false;
}
