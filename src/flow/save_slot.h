#pragma once

#include "engine/record.h"

/// The record of one saved game. It holds a game that can be loaded, or counts as empty.
class SaveSlot {
public:
    explicit SaveSlot(std::string recordName) : record_(std::move(recordName)) {}

    /// Reads the record anew and checks it whole.
    void read();
    bool used() const;
    /// Whether the record is there but could not be read, so that it may hold a game: it is neither shown as empty nor
    /// replaced.
    bool unreadable() const { return record_.unreadable(); }
    /// Only for a used slot.
    const nlohmann::json& saveData() const;

    /// After a failure of either, the old game is still there.
    [[nodiscard]] bool write(const nlohmann::json& saveData);
    [[nodiscard]] bool clear() { return record_.clear(); }
    /// Whether the last write went over a damaged record that there was no room to keep.
    bool lostDamaged() const { return record_.lostDamaged(); }
    /// Whether the last write or clear found a record that this game neither wrote nor read as it is, which another
    /// copy of the game or the player put there, and kept it aside.
    bool keptOther() const { return record_.keptOther(); }
    /// Whether storage still holds the game that was last loaded from here or written here; unknown where it cannot be
    /// read.
    Record::Answer keepsItsGame() const { return used() ? record_.intact() : Record::Answer::no; }

private:
    Record record_;
};
