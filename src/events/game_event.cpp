/*
 * Connects one event's script to its dialogs. genereProps copies the captions allowed in the
 * region and sets the start action; choose records the option, builds the matching result action
 * and only then asks for the result dialog. The actions run the script's functions, and the two
 * tell overloads store what comes back and pass it to the dialog window.
 */
#include "events/game_event.h"

#include "events/catalogue/catalogue.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "village/game_state.h"

#include <array>

GameEvent::GameEvent(int eventId) : id(eventId) { EventManager::eventArray.push_back(this); }

void GameEvent::genereProps() {
    // Emptied first because a caption is written only where a choice exists and is allowed, so one
    // from an earlier region would otherwise remain.
    buttons1String = buttons2String = buttons3String = buttons4String = std::nullopt;
    setProps(true);
}

void GameEvent::setProps(bool install) {
    const EventScript& script = catalogue::script(id);
    if (!install) {
        // Options count from 1, and an option of 0 makes at() throw. The function is looked up now
        // but called only when the action runs.
        resultAct = [this, take = script.choices.at(optionSelected - 1).take] { tell(take()); };
        return;
    }
    // A choice keeps its slot even if an earlier one is hidden, so its option number still finds
    // it in the script. A fifth caption makes at() throw.
    const std::array captions = {&buttons1String, &buttons2String, &buttons3String, &buttons4String};
    for (std::size_t index = 0; index < script.choices.size(); ++index)
        if (!(script.choices[index].africaOnly && GameState::isEast()))
            *captions.at(index) = *script.choices[index].caption;
    startAct = [this, start = script.start] { tell(start()); };
}

std::string GameEvent::getResultTitle() const {
    switch (eventTypeResult) {
    case success:
        return Strings::eventTitleType1Sting;
    case failure:
        return Strings::eventTitleType2Sting;
    case goodChange:
    case badChange:
        return Strings::eventTitleType3Sting;
    case information:
        return Strings::eventTitleType5Sting;
    default:
        return "";
    }
}

Color GameEvent::getColor(Dialog mode) const {
    const bool isBad =
        mode == startDialog ? eventType == unfavourable : eventTypeResult == failure || eventTypeResult == badChange;
    return isBad ? Colors::RED_COLOR_TITLE : Colors::GREEN_COLOR_TITLE;
}

void GameEvent::choose(int option) {
    optionSelected = option;
    setProps(false);
    EventManager::showResult(id);
}

void GameEvent::tell(const Opening& opening) {
    EventManager::wasNegative = opening.isSetback ? 1 : 0;
    eventType = opening.tone;
    titleEvent = opening.title;
    descriptionEvent = opening.text;
    DialogWindow::setText(titleEvent, getColor(startDialog), descriptionEvent);
}

void GameEvent::tell(const Outcome& outcome) {
    eventTypeResult = outcome.kind;
    resultEvent = outcome.text;
    DialogWindow::setText(getResultTitle(), getColor(resultDialog), resultEvent);
}
