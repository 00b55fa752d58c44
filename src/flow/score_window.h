#pragma once

#include "flow/score.h"
#include "ui/super_sprite.h"

class SuperButton;
class SuperText;

/// Sums up a game that the player leaves, and holds the ways on from a game's end: the main menu and the endless mode.
class ScoreWindow : public SuperSprite {
public:
    /// Why a score is worked out.
    enum ExitMode { leaving = 0, winning = 2 };

    ScoreWindow();

    Scores getScores(ExitMode exitMode) const;
    void generateScoreWindow(ExitMode exitMode);
    void hide();

    /// Leaves the game for the main menu, saving nothing.
    static void exit();
    /// Offers the endless mode.
    static void sandBoxShow();
    static void sandBoxOn();

    SuperButton* closeButton = nullptr;

private:
    SuperText* labelsText = nullptr;
    SuperText* numbersText = nullptr;
    SuperText* totalText = nullptr;
};
