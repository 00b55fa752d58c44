#pragma once

#include "ui/hint.h"

#include <vector>

/// A technology or building slot. Level 0 is not bought.
struct SavedSlot {
    int id = 0;
    int level = 0;
};

struct SavedStage {
    int id = 0;
    bool taken = false;
};

/// What the registries of a game put into a save, each in the order in which its objects were made. An array may be
/// shorter than its registry, never longer.
struct SavedArrays {
    std::vector<SavedSlot> techesArray;
    std::vector<SavedSlot> buildsArray;
    std::vector<SavedStage> humansArray;
    /// Whether each map object is visible.
    std::vector<bool> mapManagerArray;
    std::vector<Hint::Saved> hintsArray;
};
