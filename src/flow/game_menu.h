#pragma once

#include "ui/super_sprite.h"

class CheckButton;

/// The options panel.
class GameMenu : public SuperSprite {
public:
    GameMenu();

    void show();
    void hide();
    void soundSwitch();
    void musicSwitch();
    void restart();
    /// Asks whether to leave the game.
    void exit();
    void close();

    static void showScores();
    static void cancelExit();

    CheckButton* soundCheck = nullptr;
    CheckButton* musicCheck = nullptr;
};
