#pragma once

#include "ui/super_sprite.h"

#include <array>

class Star;
class SuperButton;
class SuperText;

class VictoryScreen : public SuperSprite {
public:
    VictoryScreen();

    /// Declares the win, unless the game is already won, lost or endless.
    static void genere();
    /// Does nothing while the village screen is hidden.
    static void show();
    void hide();

    std::array<Star*, 5> stars{};
    SuperButton* continueButton = nullptr;

private:
    SuperText* descText = nullptr;
    SuperText* scoreText = nullptr;
};
