#pragma once

#include "ui/super_sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <array>

class ProfilePanel;
class SaveSlot;

/// The screen of the four save slots, and the start of every game: new, loaded or restarted.
class ProfilesMenu : public SuperSprite {
public:
    /// Whether `checkStartGame` starts a new game or loads the chosen slot.
    static inline bool isNewGame = false;

    ProfilesMenu();

    void show();
    void hide();
    void backToMainMenu();

    /// Makes a slot, from 0 to 3, the one that is loaded and saved.
    static void chooseSlot(std::size_t index);
    /// Writes the running game into the chosen slot, and tells the player of a failure at every turn that has one.
    static void save();

    // The start of a game: game_start.cpp.
    /// Starts what the menus chose. At the first start of a run it only has the village's pictures loaded, and is
    /// called again when they are there.
    void checkStartGame();
    void restartGame();
    /// Drops what a game may leave unfinished: its pending turn, dialogs, open screens and windows, and construction
    /// clouds.
    static void abandonGame();

    /// The rows, top to bottom.
    std::array<ProfilePanel*, 4> panels{};

private:
    /// What a failed save tells the player of the game's earlier turns.
    static const std::string& failureNotice();
    void newGame();
    void load(const nlohmann::json& saveData);
    void defaultSettings();
    void updateSettings();

    static inline SaveSlot* chosenSlot = nullptr;
    /// Whether the running game was loaded, or saved since it began: its earlier turns were kept somewhere, even where
    /// its slot no longer holds them.
    static inline bool gameStored = false;
    static inline bool lastSaveFailed = false;
};
