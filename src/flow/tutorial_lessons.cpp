// The dialogs in which the tutorial explains the game.
#include "flow/tutorial.h"

#include "events/event_manager.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "ui/hint.h"
#include "village/const.h"
#include "village/village.h"

#include <utility>

namespace {

using T = Tutorial;

// A lesson that is given once per game and needs nothing but a title, a text and a colour.
struct Explanation {
    Tutorial::Lesson lesson;
    // Points to the lesson's flag in Tutorial, so that the constant table can lead to a value that
    // changes.
    bool* given;
    const std::string* title;
    const std::string* text;
    Color color = Colors::GREEN_COLOR_TITLE;
};

// Introduction and summary have no row, because their texts depend on the region; checkWindow
// sends them to functions of their own.
constexpr Explanation explanations[] = {
    {T::firstGrowth, &T::tutorialNewChar, &Strings::eraTitleDialogString, &Strings::tut1TextDesc},
    {T::newWorkArea, &T::tutorialNewAction, &Strings::eraTitleDialogString, &Strings::tut2TextDesc},
    {T::firstThreat, &T::tutorialTreatHelp, &Strings::eventTitleType3Sting, &Strings::tut3TextDesc,
     Colors::RED_COLOR_TITLE},
    {T::firstResearchVisit, &T::tutorialFirstTimeInTech, &Strings::eventTitleType5Sting, &Strings::tut5TextDesc},
    {T::firstBuildingVisit, &T::tutorialFirstTimeInBuild, &Strings::eventTitleType5Sting, &Strings::tut6TextDesc},
    {T::firstEvolutionVisit, &T::tutorialFirstTimeInEvol, &Strings::eventTitleType5Sting, &Strings::tut7TextDesc},
    {T::populationLimit, &T::tutorialLimit, &Strings::eventTitleType5Sting, &Strings::tut8TextDesc,
     Colors::RED_COLOR_TITLE},
};

// Keeps no flag, so every call during the tutorial opens the dialog again; calling it once is up
// to the caller.
void introduce() {
    DialogWindow::base(Strings::startTitleDialogString, Village::terrType == Region::africa
                                                            ? Strings::startDescDialogString
                                                            : "\n" + Strings::startDescDialogString2);
}

void explainOnce(const Explanation& explanation) {
    // Reads the old flag and sets it in one step. It is already true when the dialog opens, so a
    // repeated request ends here.
    if (std::exchange(*explanation.given, true))
        return;
    // The new land is shown on the map behind the dialog.
    if (explanation.lesson == T::newWorkArea)
        Village::defaultMainButtons();
    DialogWindow::base(*explanation.title, *explanation.text, explanation.color);
}

void endTutorial() {
    if (std::exchange(T::tutorialTurn15Help, true))
        return;
    // The text is joined from five pieces: opening, threat threshold, regional goal, turn limit
    // and closing. The spaces around the numbers have to come from the strings.
    const std::string& goal = Village::terrType == Region::africa ? Strings::tut4TextDesc4 : Strings::tut4TextDesc2;
    DialogWindow::base(Strings::eraTitleDialogString,
                       Strings::tut4TextDesc + std::to_string(EventManager::getHighThreat()) + goal +
                           std::to_string(Const::turnLimit(Village::terrType)) + Strings::tut4TextDesc3);
    // The two hints lie almost on one spot, so one replaces the other; warningCheck also keeps
    // hint20 away while hint28 shows.
    T::hint28->show();
    T::hint20->hide();
    // Last: the dialog has had to make the tutorial's hints invisible, and now nothing makes them visible again.
    Village::tutorialMode = false;
}

} // namespace

void Tutorial::checkWindow(Lesson lesson) {
    if (!Village::tutorialMode)
        return;
    if (lesson == introduction)
        introduce();
    else if (lesson == summary)
        endTutorial();
    // For introduction and summary this loop finds no row and does nothing.
    for (const Explanation& explanation : explanations)
        if (explanation.lesson == lesson)
            explainOnce(explanation);
}
