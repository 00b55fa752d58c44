/*
 * The credits screen, hidden until shown and left through its back button.
 */
#pragma once

#include "ui/super_sprite.h"

class CreditsMenu : public SuperSprite {
public:
    CreditsMenu();

    void show();
    void hide();
    void hideCreditsWindow();
};
