#pragma once

#include "ui/super_sprite.h"

class CheckButton;
class SuperQuad;
class SuperText;

/// The last step of a new game: difficulty, tribe name and the tutorial question. It keeps its choices for the run.
class CreateGameMenu : public SuperSprite {
public:
    CreateGameMenu();

    void show();
    void hide();
    void backToRegions();
    void checkTutorialWindow();

    CheckButton* easyCheckButton = nullptr;
    CheckButton* midCheckButton = nullptr;
    CheckButton* hardCheckButton = nullptr;
    /// Invisible tap areas, each over a whole column.
    SuperQuad* checkBoxDiff1 = nullptr;
    SuperQuad* checkBoxDiff2 = nullptr;
    SuperQuad* checkBoxDiff3 = nullptr;
    SuperText* tribeNameInput = nullptr;
    SuperText* gameAddonTextTitle = nullptr;
    SuperText* gameAddonTextDesc = nullptr;
    SuperText* gameAddonTextReq = nullptr;

private:
    void selectDifficulty(int difficulty);
    void startGame(bool withTutorial);

    int markedDifficulty_ = 1;
};
