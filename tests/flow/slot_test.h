#pragma once

#include "flow/profile_panel.h"
#include "flow/profiles_menu.h"
#include "flow/score_window.h"
#include "shell/main_menu.h"
#include "support/game_test.h"
#include "support/launch.h"
#include "text/strings.h"

#include <nlohmann/json.hpp>

/// A test that looks into the first save slot, or puts a game there.
class SlotTest : public GameTest {
protected:
    nlohmann::json stored() { return nlohmann::json::parse(storage.records.at("Profile1")).at("saveData"); }
    void store(const nlohmann::json& saveData) { storage.records["Profile1"] = recordOf(saveData); }
    static std::string recordOf(const nlohmann::json& saveData) {
        return nlohmann::json{{"saveData", saveData}}.dump();
    }

    /// Plays one turn and leaves for the main menu. Answers what the slot then holds.
    nlohmann::json secondTurn(int region = 1, int difficulty = 2) {
        startGame(region, difficulty);
        endTurn();
        ScoreWindow::exit();
        return stored();
    }

    void openSlots() { game->tapText(Strings::playButtonString); }

    /// From the main menu. The first slot must be the only used one.
    void loadGame() {
        openSlots();
        game->tapText(Strings::startButtonString);
        game->frames(loadingFrames);
    }

    int timesShown(const std::string& text) {
        int count = 0;
        for (const ShownText& shown : game->texts())
            count += shown.text == text ? 1 : 0;
        return count;
    }

    int emptyRows() { return timesShown(platform().system.upperCase(Strings::creatButtonString)); }

    /// Takes the warnings about records and saves, and leaves any other to fail the test.
    std::vector<std::string> takeWarnings() {
        std::vector<std::string> taken;
        for (const std::string& warning : std::exchange(game->device().warnings, {})) {
            const bool aboutSaves = warning.starts_with("the record") || warning.starts_with("the game was not saved");
            (aboutSaves ? taken : game->device().warnings).push_back(warning);
        }
        return taken;
    }
};
