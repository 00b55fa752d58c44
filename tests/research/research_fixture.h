/*
 * Starts a game and offers the taps that buy a technology or a building, so that tests go through
 * the same screens and buttons as a player.
 */
#pragma once

#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/main_menu.h"
#include "support/game_test.h"
#include "text/strings.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_text.h"
#include "village/village.h"

/// A game whose research and building screens are worked by taps.
class ResearchFixture : public GameTest {
protected:
    void begin(int region, int difficulty = Difficulty::chieftain, const std::string& language = "es") {
        launch(language);
        startGame(region, difficulty);
    }

    static Tech& tech(int slot) { return Technologies::getTechbyId(slot); }
    // Slots count from 1 and the array from 0; at() throws on a slot outside it.
    static Build& building(int slot) { return *Buildings::buildsArray.at(static_cast<std::size_t>(slot - 1)); }

    void openResearch() { game->tap(*Village::techButton); }
    void openBuildings() { game->tap(*Village::buildButton); }

    // Buys nothing if the tile is not available, as the button is then disabled.
    void research(Tech& tile) {
        openResearch();
        game->tap(tile);
        game->tap(*Technologies::researchButton);
    }

    void build(Build& tile) {
        openBuildings();
        game->tap(tile);
        game->tap(*Buildings::buildButton);
    }

    // Sets the levels outright, whatever the points, eras and prerequisites.
    static void knowEverything(int level) {
        for (Tech* const tile : Technologies::techesArray)
            tile->setLevel(level);
    }
};
