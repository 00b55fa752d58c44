#pragma once

#include "ui/super_sprite.h"

class SuperButton;
class SuperText;

/// The statistics screen, which explains the numbers of the top bar.
class InfoMenu : public SuperSprite {
public:
    InfoMenu();

    /// Fills the texts; they do not follow later changes.
    void update();
    void show();
    void hide();
    void close();

    SuperButton* closeButton = nullptr;
    SuperText* infoDescPeople = nullptr;
    SuperText* infoDescFood = nullptr;
    SuperText* infoDescProduction = nullptr;
    SuperText* infoDescCulture = nullptr;
    SuperText* infoDescPower = nullptr;
    SuperText* infoDescTurns = nullptr;
};
