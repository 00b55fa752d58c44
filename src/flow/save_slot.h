#pragma once

#include "engine/record.h"

/// The record of one saved game. It holds a game that can be loaded, or counts as empty.
class SaveSlot {
public:
    explicit SaveSlot(std::string recordName) : record_(std::move(recordName)) {}

    /// Reads the record anew and checks it whole.
    void read();
    bool used() const;
    /// Only for a used slot.
    const nlohmann::json& saveData() const;

    /// After a failure of either, the old game is still there.
    [[nodiscard]] bool write(const nlohmann::json& saveData);
    [[nodiscard]] bool clear() { return record_.clear(); }
    /// Whether the last write went over a damaged record that there was no room to keep.
    bool lostDamaged() const { return record_.lostDamaged(); }
    /// Whether storage still holds the game that was last loaded from here or written here.
    bool keepsItsGame() const { return used() && record_.intact(); }

private:
    Record record_;
};
