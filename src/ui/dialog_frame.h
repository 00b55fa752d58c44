#pragma once

#include "ui/super_sprite.h"

#include <string>

class SuperText;

/// What the message dialog and the exit confirmation share: the window with its title and text, hidden at first.
class DialogFrame : public SuperSprite {
protected:
    DialogFrame();

    /// Comes after the buttons, so that a text that runs over is not lost beneath them.
    void addTexts(const std::string& title, const std::string& desc);

    /// Puts a button at its place in a row of `count`, which is at most four.
    static void placeButton(Node& button, std::size_t index, std::size_t count);

    SuperText* titleText = nullptr;
    SuperText* descText = nullptr;
};
