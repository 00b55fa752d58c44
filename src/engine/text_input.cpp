/*
 * Lays a prompt, a text and a caret over one another and drives them by focus. A tap asks the
 * stage for the focus, and the stage answers with `gainFocus`; edits then arrive through `edit`,
 * while a frame callback blinks the caret until `loseFocus`.
 */
#include "engine/text_input.h"

#include "engine/stage.h"
#include "platform/platform.h"

namespace {
constexpr double promptAlpha = 0.4;
constexpr double caretWidth = 1.5;
} // namespace

TextInput::TextInput(Size size, TextFormat format, const std::string& prompt, std::size_t maxLength)
    : maxLength_(maxLength) {
    // These override the caller's format. Without markup, typed characters are shown as they are.
    format.centred = format.verticallyCentred = true;
    format.markup = format.wraps = false;
    prompt_ = &add<TextField>(size, format);
    prompt_->setText(prompt);
    prompt_->setAlpha(promptAlpha);
    field_ = &add<TextField>(size, format);
    caret_ = &add<Quad>(caretWidth, format.size, format.color);
    caret_->setY((size.height - format.size) / 2);
    caret_->setVisible(false);
    setUseHandCursor(true);
}

void TextInput::touchFunc(TouchPhase phase) {
    if (phase == TouchPhase::ended)
        Stage::current().setFocus(this);
}

void TextInput::gainFocus() {
    focused_ = true;
    edit(text_, "");
    addFrameCallback(blink_);
    const Box area = placementOnScreen().place(field_->box());
    platform().keyboard.open(text_, maxLength_,
                             {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                              static_cast<int>(area.height)});
}

void TextInput::loseFocus() {
    focused_ = false;
    // Setting the same text again drops an unfinished composition and refreshes the prompt and
    // caret, which depend on `focused_`.
    edit(text_, "");
    removeFrameCallback(blink_);
    platform().keyboard.close();
}

void TextInput::edit(const std::string& text, const std::string& composing) {
    text_ = text;
    field_->setText(text + composing);
    prompt_->setVisible(!focused_ && text.empty());

    const auto& pieces = field_->layout().pieces;
    caret_->setX(pieces.empty() ? field_->box().width / 2 : pieces.back().pen.x + pieces.back().width + 1);
    caret_->setVisible(focused_);
    framesSinceEdit_ = 0;
}

void TextInput::blink() {
    // At 60 frames a second the caret shows for 30 frames and hides for 30. Each edit restarts the
    // count, so it stays visible during typing. An input that has left the screen gives up the
    // keyboard here.
    if (onScreen())
        caret_->setVisible(++framesSinceEdit_ % framesPerSecond < framesPerSecond / 2);
    else
        Stage::current().setFocus(nullptr);
}
