#pragma once

#include "support/event_seeds.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/dialog_window.h"
#include "village/const.h"
#include "village/village.h"

/// A tribe in which everybody is idle and only the wood is open.
struct Tribe {
    int region = Region::africa;
    int turn = 50;
    double people = 100;
    int limit = 200;
    int difficulty = Difficulty::chieftain;
};

class EventTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        startGame();
    }

    /// Replaces the running game's state, which is much quicker than starting another.
    static void become(const Tribe& tribe) {
        DialogWindow::clearQueue();
        DialogWindow::dismiss();
        Village::terrType = tribe.region;
        Village::difficultID = tribe.difficulty;
        Const::setSettings();
        Village::turnNum = tribe.turn;
        Village::peopleNum = tribe.people;
        Village::workersAtCenterNum = whole(tribe.people);
        Village::maxPeopleNum = tribe.limit;
        Village::allMiniPanelsVisibilityUpdate();
        Village::updateAllPanels();
        EventManager::genereAllEvents();
    }

    /// Raises the event and takes a choice, counting from 1. The result stays open.
    const GameEvent& play(int id, int choice, const std::vector<Roll>& rolls = {},
                          const std::vector<Roll>& outcome = {}) {
        raiseEvent(id, seedFor(rolls), seedFor(outcome));
        game->tapDialogButton(choice - 1);
        return EventManager::getEventByID(id);
    }

    /// Whether the first line of a text is on screen.
    bool reads(const std::string& text) const { return game->shows(text.substr(0, text.find('\n'))); }
};
