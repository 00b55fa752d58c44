#pragma once

#include "ui/super_sprite.h"

class SuperText;

/// The first step of a new game: Africa or the East.
class RegionSelectMenu : public SuperSprite {
public:
    RegionSelectMenu();

    void show();
    void hide();
    void backToProfiles();
    void launchAfricaGame() { goAfrica(); }
    void launchFEastGame();

    SuperText* regionAddonTextTitle = nullptr;
    SuperText* regionAddonTextDesc = nullptr;
    SuperText* regionAddonTextReq = nullptr;

private:
    void goAfrica();
    void launch(int region);
};
