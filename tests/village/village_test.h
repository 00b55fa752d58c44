/*
 * Shared base for the village tests: starts a game and offers shortcuts that write village state
 * directly and then refresh the panels, so readouts can be checked at once.
 */
#pragma once

#include "support/game_test.h"
#include "ui/super_button.h"
#include "ui/super_text.h"
#include "village/lands.h"

/// A game of Africa on the middle difficulty, in its first turn.
class VillageTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        startGame();
    }

    void startAnother(int region, int difficulty = Difficulty::chieftain) {
        launch();
        startGame(region, difficulty);
    }

    static void open(const Land& land, int capacity, double yield) {
        land.capacity = capacity;
        land.yield = yield;
        Village::allMiniPanelsVisibilityUpdate();
        Village::updateAllPanels();
    }

    /// Whoever does not work a land is idle.
    static void populate(double people, int cap) {
        // Set the lands' workers before calling: with 8 people and 5 on wood, 3 become idle.
        Village::peopleNum = people;
        Village::maxPeopleNum = cap;
        Village::workersAtCenterNum = whole(people);
        for (const Land* land : lands::all)
            Village::workersAtCenterNum -= land->workers;
        Village::updateAllPanels();
    }

    // The offsets are measured from the panel's corner, so moving a button within its panel means
    // changing them here.
    void tapPlus(const Land& land) { game->tap(Point{land.panel->x() + 18, land.panel->y() + 21}); }
    void tapMinus(const Land& land) { game->tap(Point{land.panel->x() + 128, land.panel->y() + 21}); }
};
