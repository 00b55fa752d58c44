#pragma once

#include "engine/callback.h"
#include "platform/pixels.h"

#include <optional>
#include <string>

struct Opening;
struct Outcome;

/// One random event: a start dialog with up to four choices, then a result dialog. Each of the two actions runs only
/// when its dialog is really shown, which may be long after it was raised.
class GameEvent {
public:
    enum Tone { unset = 0, favourable = 1, unfavourable = 2 };
    enum ResultKind { noResult = 0, success = 1, failure = 2, goodChange = 3, badChange = 4, information = 5 };
    enum Dialog { startDialog = 1, resultDialog = 2 };

    const int id;
    std::string titleEvent;
    std::string descriptionEvent;
    std::string resultEvent;
    Tone eventType = unset;
    ResultKind eventTypeResult = noResult;
    /// The choice last taken, from 1.
    int optionSelected = 0;
    std::optional<std::string> buttons1String, buttons2String, buttons3String, buttons4String;
    Callback startAct;
    Callback resultAct;

    /// Enters itself in EventManager::eventArray.
    explicit GameEvent(int eventId);
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    /// Installs the event for the current region.
    void genereProps();
    /// Sets the captions and `startAct` when installing, and otherwise the `resultAct` of `optionSelected`.
    void setProps(bool install);

    void showAct1() { choose(1); }
    void showAct2() { choose(2); }
    void showAct3() { choose(3); }
    void showAct4() { choose(4); }

    std::string getResultTitle() const;
    Color getColor(Dialog mode) const;

private:
    void choose(int option);
    void tell(const Opening& opening);
    void tell(const Outcome& outcome);
};
