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

private:
    Record record_;
};
