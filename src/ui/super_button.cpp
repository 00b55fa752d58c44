/*
 * Builds a button from stacked pictures, one for each look, and shows those that fit its state.
 * The setters for the look and touchFunc change a flag and then call showLook, which works out
 * from all the flags together which pictures are visible. The caption is a separate node that is
 * rebuilt when the text changes. The selection frame is apart from this and blinks through a frame
 * callback.
 */
#include "ui/super_button.h"

#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_text.h"

#include <array>

namespace {

struct Picture {
    const char* name = nullptr;
    Point place = {};
    // Defaults to the normal place: {1, 1} given once holds for HD too.
    Point placeInHD = place;
};

struct Pictures {
    Picture up;
    Picture down;
    Picture grey = {};
};

/// In the order of ButtonKind.
constexpr std::array<Pictures, 6> picturesByKind = {{
    {{"NormalBtnUp"}, {"NormalBtnDown", {0, 0}, {-2, 0}}, {"NormalBtnGray", {0, 0}, {-2, 0}}},
    {{"endTurnButtonUp"}, {"endTurnButtonDown"}, {"endTurnButtonGray", {0, 1}, {0, 0}}},
    {{"smallButtonUp"}, {"smallButtonDown"}},
    {{"plusButtonUp2"}, {"plusButtonDown2", {1, 1}}},
    {{"minusButtonUp2"}, {"minusButtonDown2"}},
    {{"plusCloseButtonUp2"}, {"plusCloseButtonDown2"}},
}};
constexpr Picture selectedPicture = {"selectedButton"};
constexpr Picture framePicture = {"buttonSelection", {-2, -5}, {-4, -5}};

constexpr int framesPerBlink = 30;

// Gives null for a picture without a name, so grey_, selected_ and frame_ may be null, while up_
// and down_ are named for each kind.
SuperImage* addHidden(Node& button, const Picture& picture) {
    if (picture.name == nullptr)
        return nullptr;
    const Point place = uiHost().isHD() ? picture.placeInHD : picture.place;
    auto& image = button.add<SuperImage>(picture.name, "Common", place.x, place.y);
    image.setVisible(false);
    return &image;
}

void setVisibleIfAny(Node* picture, bool visible) {
    if (picture != nullptr)
        picture->setVisible(visible);
}

} // namespace

SuperButton::SuperButton(const std::string& text, double x, double y, const Callback& func, ButtonKind kind,
                         ButtonOptions options)
    : SuperSprite(x, y), kind_(kind), clicks_(kind != ButtonKind::Plus && kind != ButtonKind::Minus) {
    const Pictures& pictures = picturesByKind.at(static_cast<std::size_t>(kind));
    up_ = addHidden(*this, pictures.up);
    down_ = addHidden(*this, pictures.down);
    selected_ = addHidden(*this, options.isActivable ? selectedPicture : Picture());
    frame_ = addHidden(*this, options.isSplashble ? framePicture : Picture());
    grey_ = addHidden(*this, pictures.grey);
    showLook();

    // Other kinds get no caption: text then gives an empty string and setText does nothing.
    if (kind == ButtonKind::Normal)
        makeCaption(text, {0, 0, uiHost().isHD() ? 78.0 : 83.0, 50});
    else if (kind == ButtonKind::Big)
        makeCaption(text, {0, 14, 168, 25});
    setText(text);
    setFunc(func);
    setUseHandCursor(true);
}

void SuperButton::setFunc(const Callback& func) {
    // An empty function keeps the old one. Otherwise the old one is removed first, so that a tap
    // does not run both.
    if (!func)
        return;
    removeEvent(func_);
    func_ = func;
    addEvent(func);
}

std::string SuperButton::text() const { return caption_ != nullptr ? caption_->text() : ""; }

void SuperButton::setText(const std::string& text) {
    if (caption_ == nullptr || text == caption_->text())
        return;
    // The box depends on the text, so the caption is built anew: a single line starts at y 17,
    // several lines at y 9 in a taller box.
    if (kind_ == ButtonKind::Big)
        makeCaption(text, {0, 11, 168, 25});
    else if (text.find('\n') == std::string::npos)
        makeCaption(text, {0, 17, 81, 15});
    else
        makeCaption(text, {-2, 9, 81, 32});
}

void SuperButton::makeCaption(const std::string& text, const Box& box) {
    if (caption_ != nullptr)
        caption_->dispose();
    const TextStyle style = kind_ == ButtonKind::Big ? TextStyle::ButtonB : TextStyle::ButtonN;
    caption_ = &add<SuperText>(text, Colors::BLACK_COLOR, box.x, box.y, style, box.width, box.height);
}

void SuperButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

void SuperButton::setYellow(bool yellow) {
    yellow_ = yellow;
    showLook();
}

void SuperButton::setGray(bool gray) {
    gray_ = gray;
    showLook();
}

void SuperButton::showLook() {
    // A kind without a grey picture keeps its up look when disabled. Grey and selected may both be
    // visible; either one hides up and down.
    const bool grey = grey_ != nullptr && (gray_ || !enabled_);
    const bool selected = selected_ != nullptr && yellow_;
    setVisibleIfAny(grey_, grey);
    setVisibleIfAny(selected_, selected);
    down_->setVisible(pressed_ && !grey && !selected);
    up_->setVisible(!pressed_ && !grey && !selected);
}

void SuperButton::setSplashed(bool splashed) {
    // The exchange stores the new state and stops a repeated call, which would add the callback
    // again.
    if (frame_ == nullptr || std::exchange(splashed_, splashed) == splashed)
        return;
    frame_->setVisible(splashed);
    if (splashed)
        addFrameCallback(blink_);
    else
        removeFrameCallback(blink_);
}

void SuperButton::blink() {
    // The frame flips on every 30th call, so it stays on for 30 frames and off for 30.
    if (++blinkCounter_ < framesPerBlink)
        return;
    blinkCounter_ = 0;
    frame_->setVisible(!frame_->visible());
}

void SuperButton::touchFunc(TouchPhase phase) {
    SuperSprite::touchFunc(phase);
    // A phase other than began releases the button, and a disabled one neither looks pressed nor
    // clicks.
    pressed_ = phase == TouchPhase::began && enabled_;
    if (pressed_ && clicks_)
        uiHost().playClick();
    showLook();
}
