#pragma once

#include "ui/super_sprite.h"

class SuperText;

/// Shown while the village's pictures load, at the first game start of a run.
class ProgressBarWindow : public SuperSprite {
public:
    ProgressBarWindow();

    static void show();
    static void hide();
    static void showProgress(double ratio);

private:
    Node* bar;
    SuperText* progressText;
};
