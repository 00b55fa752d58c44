#pragma once

#include "ui/super_sprite.h"

#include <string>

class TextField;
class TextInput;

enum class TextStyle { Main, MainM, Big, Promo, Mini, ButtonN, ButtonB, Color, MiniColor, MiddleColor, TextInput };

/// What few texts set. Only the styles from Main to Mini heed `centred` and `spacing`.
struct TextOptions {
    bool centred = true;
    /// Points added between two lines.
    int spacing = -1;
    /// 12 stands for the style's own size.
    int size = 12;
};

/// A text in one of the named styles. The text given at creation is upper-cased; one set later keeps its case.
class SuperText : public SuperSprite {
public:
    /// How many characters can be typed in the style TextInput.
    static constexpr std::size_t longestInput = 12;

    /// In the style TextInput the text is the prompt.
    SuperText(const std::string& text, Color color, double x, double y, TextStyle style, double width, double height,
              TextOptions options = {});

    /// The text shown, or what the player typed.
    const std::string& text() const;
    void setText(const std::string& text);
    void setColor(Color color);
    /// For a text that the player wrote: no markup, and no line breaks. Set it before the text.
    void showAsTyped();

private:
    bool isTitle_ = false;
    bool asTyped_ = false;
    TextField* field_ = nullptr;
    TextInput* input_ = nullptr;
};

/// The titles' habit of showing the first runs of zeros as the letter O.
std::string withZerosAsLetters(std::string text);
