#pragma once

#include "engine/quad.h"
#include "engine/text_field.h"

/// One centred line that the player types. A tap gives it the keyboard; it shows a faint prompt while it is empty.
class TextInput : public Node {
public:
    TextInput(Size size, TextFormat format, const std::string& prompt, std::size_t maxLength);

    const std::string& text() const { return text_; }

    /// For the stage, which knows who has the keyboard.
    void gainFocus();
    void loseFocus();
    void edit(const std::string& text, const std::string& composing);

    void touchFunc(TouchPhase phase) override;
    bool takesTaps() const override { return true; }

private:
    void blink();

    std::string text_;
    std::size_t maxLength_;
    bool focused_ = false;
    int framesSinceEdit_ = 0;
    TextField* field_;
    TextField* prompt_;
    Quad* caret_;
    Callback blink_ = [this] { blink(); };
};
