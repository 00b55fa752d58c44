/*
 * Builds the last screen of a new game and writes its choices into GameState. One table describes
 * the three difficulty columns, and construction, tooltips and check marks all loop over it. Each
 * pick ends in selectDifficulty, which sets the rule value and the marks together. The continue
 * button runs checkTutorialWindow, which takes the tribe name and asks about the tutorial; either
 * answer leads to startGame.
 */
#include "flow/create_game_menu.h"

#include "flow/menu_parts.h"
#include "flow/profiles_menu.h"
#include "flow/region_select_menu.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/check_button.h"
#include "ui/dialog_window.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"

#include <array>

namespace {

// Pointers to members let a constant table name widgets that do not exist yet. makeColumns fills
// them through this->*, and the other loops read them the same way.
struct Column {
    int difficulty;
    double x;
    Color color;
    const std::string *name, *title, *description, *africaReq, *eastReq;
    CheckButton* CreateGameMenu::*checkBox;
    SuperQuad* CreateGameMenu::*tapArea;
    void (CreateGameMenu::*select)();
};

constexpr double columnTop = 104;
constexpr Size columnSize = {200, 262};

// The click callbacks keep references to these rows, so the table must outlive the menu.
const std::array<Column, 3> columns = {{
    {.difficulty = Difficulty::settler,
     .x = 70,
     .color = Colors::GREEN_COLOR_TITLE,
     .name = &Strings::customEasyString,
     .title = &Strings::Diff1TitileString,
     .description = &Strings::Diff1DescString,
     .africaReq = &Strings::Diff1ReqString,
     .eastReq = &Strings::Diff1ReqString2,
     .checkBox = &CreateGameMenu::easyCheckButton,
     .tapArea = &CreateGameMenu::checkBoxDiff1,
     .select = &CreateGameMenu::easySwitch},
    {.difficulty = Difficulty::chieftain,
     .x = 300,
     .color = Colors::YELLOW_COLOR_TITLE,
     .name = &Strings::customMedString,
     .title = &Strings::Diff2TitileString,
     .description = &Strings::Diff2DescString,
     .africaReq = &Strings::Diff2ReqString,
     .eastReq = &Strings::Diff2ReqString2,
     .checkBox = &CreateGameMenu::midCheckButton,
     .tapArea = &CreateGameMenu::checkBoxDiff2,
     .select = &CreateGameMenu::midSwitch},
    {.difficulty = Difficulty::deity,
     .x = 530,
     .color = Colors::RED_COLOR_TITLE,
     .name = &Strings::customHardString,
     .title = &Strings::Diff3TitileString,
     .description = &Strings::Diff3DescString,
     .africaReq = &Strings::Diff3ReqString,
     .eastReq = &Strings::Diff3ReqString2,
     .checkBox = &CreateGameMenu::hardCheckButton,
     .tapArea = &CreateGameMenu::checkBoxDiff3,
     .select = &CreateGameMenu::hardSwitch},
}};

// The subject brings its own colon and blank, as in "Tutorial: true".
void note(const std::string& subject, bool value) {
    Preloader::milestoneCheck(0, subject + (value ? "true" : "false"));
}

} // namespace

// The order matters: the columns and the name field must exist before the last two calls, which
// reach them through pointers that are null until then.
CreateGameMenu::CreateGameMenu() {
    add<SuperImage>("gameCustomizationMenu", "CreateGameAtlas");
    addMenuTitle(*this, Strings::customTitleString);
    add<SuperText>(Strings::customDefString, Colors::BLACK_COLOR, 300, 71, TextStyle::Big, 200, 24);
    makeColumns();

    const TooltipFields fields = addMenuTooltipFields(*this, {98, 396, 604, 100});
    gameAddonTextTitle = fields.title;
    gameAddonTextDesc = fields.description;
    gameAddonTextReq = fields.req;

    add<SuperText>(Strings::customNameString, Colors::BLACK_COLOR, 115, 548, TextStyle::Big, 182, 24);
    // Kept because checkTutorialWindow reads the player's text back from it.
    tribeNameInput =
        &add<SuperText>(Strings::customInputString, Colors::BLACK_COLOR, 302, 534, TextStyle::TextInput, 366, 50);
    addBackButton(*this, [this] { backToRegions(); });
    add<SuperButton>(Strings::continueButtonString, 701, 535, [this] { checkTutorialWindow(); });

    // This also writes the starting difficulty into GameState, not just the mark on the screen.
    easySwitch();
    hide();
}

// The check box and the area over the whole column share one callback, so a tap on either picks
// the difficulty.
void CreateGameMenu::makeColumns() {
    for (const Column& column : columns) {
        // The reference is to the row in the table, not to the loop's variable, so it stays valid
        // after the loop.
        const Callback select = [this, &column] { (this->*column.select)(); };
        add<SuperText>(*column.name, column.color, column.x, columnTop + 9, TextStyle::Color, columnSize.width, 30);
        // The high-resolution check box lies further left in its picture.
        this->*column.checkBox = &add<CheckButton>(column.x + (Preloader::isHD ? 83 : 77), columnTop + 216, select);

        // The middle column covers x from 300 to 500 and y from 104 to 366.
        auto& tapArea = add<SuperQuad>(column.x, columnTop, columnSize.width, columnSize.height, true);
        tapArea.addEvent(select);
        tapArea.addEvent(SoundSystem::playSound1);
        this->*column.tapArea = &tapArea;
    }
}

void CreateGameMenu::show() {
    setVisible(true);
    showTextInput();
    // A game loaded since the last visit has left its own difficulty behind.
    selectDifficulty(markedDifficulty_);
    // The requirements depend on the region, which may have changed since the last visit, so the
    // tooltips are set at each showing.
    for (const Column& column : columns) {
        const std::string& req = GameState::isEast() ? *column.eastReq : *column.africaReq;
        (this->*column.tapArea)->addToolTip({*column.title, *column.description, req}, TooltipKind::difficulty);
    }
    // Fills the fields with a general hint, with no title or requirement, for as long as no column
    // has supplied its own.
    uiHost().tooltipFields(TooltipKind::difficulty).show({"", Strings::tooltipCustomDef, ""});
}

// The name field is switched separately, so the menu should be shown and hidden through this pair
// and not by setVisible alone.
void CreateGameMenu::hide() {
    setVisible(false);
    hideTextInput();
}

void CreateGameMenu::showTextInput() { tribeNameInput->setVisible(true); }

void CreateGameMenu::hideTextInput() { tribeNameInput->setVisible(false); }

// The chosen difficulty stays in markedDifficulty_ and is marked again when the player returns.
void CreateGameMenu::backToRegions() {
    hide();
    MainMenu::regionSelectMenu->show();
}

// The value and the memory of it are set in one step, so the marks and the rules cannot drift
// apart. Comparing every column clears the old mark while setting the new one.
void CreateGameMenu::selectDifficulty(int difficulty) {
    GameState::difficultID = markedDifficulty_ = difficulty;
    for (const Column& column : columns)
        (this->*column.checkBox)->setChecked(column.difficulty == difficulty);
}

// The name is taken as it stands, even if empty, before the question opens. The answers call back
// into this menu, so it must outlive the dialog.
void CreateGameMenu::checkTutorialWindow() {
    GameState::tribeName = tribeNameInput->text();
    DialogWindow::genere(Strings::tutorialTitleString, Colors::GREEN_COLOR_TITLE, "\n" + Strings::tutorialDescString,
                         {{Strings::tutorialYesButtonString, [this] { tutorialAccept(); }},
                          {Strings::tutorialNoButtonString, [this] { tutorialCancel(); }}});
}

// The tutorial flags and isNewGame are set before checkStartGame, so whatever that call starts
// already sees the new choices. The reports follow it.
void CreateGameMenu::startGame(bool withTutorial) {
    GameState::tutorialMode = GameState::wasTutorialModeSelected = withTutorial;
    ProfilesMenu::isNewGame = true;
    MainMenu::profilesMenu->checkStartGame();

    Preloader::jsZentsend("Start");
    note("Tutorial: ", withTutorial);
    Preloader::milestoneCheck(0, "Difficult: " + std::to_string(GameState::difficultID));
    note("Regular Village name: ", GameState::tribeName == Strings::customNameString);
}
