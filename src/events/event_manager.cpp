/*
 * Owns the events, raises their dialogs and turns battle experience into strength. init builds the
 * events and has to run before they are looked up; genereAllEvents then fills in captions and
 * start actions, which genereEvent hands to the dialog. A choice leads through the event to
 * showResult, which passes on the result action.
 */
#include "events/event_manager.h"

#include "events/wording.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "village/village.h"

#include <limits>

void EventManager::init() {
    goldenAgeBonus = std::numeric_limits<double>::quiet_NaN();
    // GameEvent's constructor appends a raw pointer to this list, so it is emptied before the
    // events are replaced; otherwise a second run would leave dangling entries at the front.
    eventArray.clear();
    int id = 0;
    // The order must match the ids, because getEventByID looks up id n at index n - 1.
    for (std::unique_ptr<GameEvent>* event :
         {&gameEvent1,  &gameEvent2,  &gameEvent3,  &gameEvent4,  &gameEvent5,  &gameEvent6,  &gameEvent7,
          &gameEvent8,  &gameEvent9,  &gameEvent10, &gameEvent11, &gameEvent12, &gameEvent13, &gameEvent14,
          &gameEvent15, &gameEvent16, &gameEvent17, &gameEvent18, &gameEvent19, &gameEvent20, &gameEvent21,
          &gameEvent22, &gameEvent23, &gameEvent24, &gameEvent25, &gameEvent26, &gameEvent27, &gameEvent28})
        *event = std::make_unique<GameEvent>(++id);
}

void EventManager::genereAllEvents() {
    for (GameEvent* event : eventArray)
        event->genereProps();
}

GameEvent& EventManager::getEventByID(int id) {
    return id >= 1 && id <= std::ssize(eventArray) ? *eventArray[id - 1] : *eventArray.back();
}

void EventManager::genereEvent(int id) {
    GameEvent& event = getEventByID(id);
    std::vector<DialogWindow::Choice> choices;
    const auto offer = [&](const std::optional<std::string>& caption, void (GameEvent::*showAct)()) {
        if (caption)
            choices.push_back({*caption, [&event, showAct] { (event.*showAct)(); }});
    };
    offer(event.buttons1String, &GameEvent::showAct1);
    offer(event.buttons2String, &GameEvent::showAct2);
    offer(event.buttons3String, &GameEvent::showAct3);
    offer(event.buttons4String, &GameEvent::showAct4);
    DialogWindow::genere("", Colors::BLACK_COLOR, "", std::move(choices), event.startAct);
}

void EventManager::showResult(int id) {
    DialogWindow::genere("", Colors::BLACK_COLOR, "", {{Strings::acceptButtonString, DialogWindow::nothing}},
                         getEventByID(id).resultAct);
}

void EventManager::checkExpEvent() {
    // Not-a-number counts as nothing pending, so the strength stays a number.
    if (!(exp > 0 && Village::peopleNum > 1))
        return;
    // At turn 250 an experience of 0.1 shrinks to 0.1 * 0.5 * 0.3 = 0.015. Past turn 300 the
    // factor is 0.1 instead of 0.3, not on top of it.
    exp *= 0.5;
    if (Village::turnNum > 300)
        exp *= 0.1;
    else if (Village::turnNum > 200)
        exp *= 0.3;
    DialogWindow::genere(Strings::eventTitleType4Sting, Colors::GREEN_COLOR_TITLE,
                         join(Strings::eventExpSting, whole(exp * 100), "%."),
                         {{Strings::acceptButtonString, DialogWindow::nothing}});
    Village::changeModRes("Power", "+", exp);
    Village::powerUpdate();
    // Cleared so that closing the dialog raised above does not grant the same experience again.
    exp = 0;
}

int EventManager::getMidPop() {
    const int turn = Village::turnNum;
    // The rate covers the whole turn count, so the size jumps at each step: with 50 people, turn
    // 70 gives 50 + 70 = 120 and turn 71 gives 50 + 142 = 192.
    const double growthPerTurn = turn > 200 ? 5 : turn > 140 ? 3 : turn > 70 ? 2 : 1;
    return whole(Village::peopleNum + turn * growthPerTurn);
}
