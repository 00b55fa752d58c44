#pragma once

#include "ui/super_sprite.h"

class SuperButton;
class SuperText;

/// Six illustrated tips. The last one tells the region's goal.
class HelpMenu : public SuperSprite {
public:
    HelpMenu();

    void show();
    void hide();
    void close();

    SuperButton* closeButton = nullptr;
    SuperText* help6Text = nullptr;
    /// The East's picture for the last tip.
    Node* helpAddon = nullptr;
};
