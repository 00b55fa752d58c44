#pragma once

#include "ui/super_sprite.h"
#include "village/game_state.h"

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

    void easySwitch() { selectDifficulty(Difficulty::settler); }
    void midSwitch() { selectDifficulty(Difficulty::chieftain); }
    void hardSwitch() { selectDifficulty(Difficulty::deity); }

    /// Takes the name and asks about the tutorial. Either answer starts the game.
    void checkTutorialWindow();
    void tutorialAccept() { startGame(true); }
    void tutorialCancel() { startGame(false); }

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
    void makeColumns();
    void showTextInput();
    void hideTextInput();
    void selectDifficulty(int difficulty);
    void startGame(bool withTutorial);

    int markedDifficulty_ = Difficulty::settler;
};
