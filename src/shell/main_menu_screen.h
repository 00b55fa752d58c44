#pragma once

#include "shell/clouds.h"
#include "ui/super_sprite.h"

/// The main menu: the landscape with its clouds, the two switches, the buttons and the links.
class MainMenuScreen : public SuperSprite {
public:
    MainMenuScreen();

    /// The switches are read anew, since the options panel changes them too.
    void show();

private:
    struct Switch {
        Node* on = nullptr;
        Node* off = nullptr;

        void show(bool state) const;
    };

    void graphicInit();
    void addLandscape();
    Switch addSwitch(const std::string& name, Point place, Callback flip);
    void addButtons();
    void addLinks();

    void soundGraphCheck() const;
    void soundSwitch() const;
    void musicSwitch() const;
    static void gotoProfiles();
    static void gotoCreditsWindow();

    Clouds clouds_;
    Switch musicCont;
    Switch soundCont;
};
