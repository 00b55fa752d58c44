#pragma once

#include "platform/storage.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

/// A named JSON object in the device's storage. A missing, damaged or unreadable record reads as an empty object. A
/// record takes the place only of what it last read there as good content or stored there itself: anything else, which
/// another copy of the game or the player put there, is set aside first. A damaged content that it read itself is set
/// aside too, or else, where there is no room for it, lost. What cannot be read is left as it is.
class Record {
public:
    enum class Answer { yes, no, unknown };

    /// Reads nothing yet.
    explicit Record(std::string name);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record();

    const nlohmann::json& data() const { return *data_; }

    /// Reads the record anew.
    void read();
    /// Declares what was read damaged, for a reader that finds the content unusable. The reason is logged once.
    void reject(const std::string& reason);

    /// Stores a new content at once. After a failure the old content stands, in storage and here.
    [[nodiscard]] bool replace(const nlohmann::json& data);
    [[nodiscard]] bool clear();
    /// Whether what was last read could not be, so that it may be a good content that nobody can see.
    bool unreadable() const { return seen_.unknown; }
    /// Whether the last `replace` or `clear` went over a damaged content that could not be set aside.
    bool lostDamaged() const { return lostDamaged_; }
    /// Whether the last `replace` or `clear` found there what this record neither stored nor read as it is, and set it
    /// aside.
    bool keptOther() const { return keptOther_; }
    /// Whether storage still holds what was last read here or stored from here, and not something another hand wrote;
    /// unknown where storage cannot be read.
    Answer intact() const;

    /// Changes one key in memory; `flush` stores it.
    void set(const std::string& key, const nlohmann::json& value);
    /// Stores what `set` changed, if anything. Where the record could not be read, it is read first, once it can be,
    /// and keeps what it holds beside the changes.
    void flush();

private:
    enum class Room { clear, overDamaged, blocked };

    void take(Storage::Reading reading);
    Room makeRoom();
    void catchUp();
    bool settle(bool succeeded, Room room, const char* action);
    bool report(bool succeeded, const char* action);
    /// Whether what was last seen in storage is a good content of this record's own.
    bool ownSeen() const { return seen_.exists && !seen_.unknown && !damaged_; }

    std::string name_;
    std::unique_ptr<nlohmann::json> data_;
    /// The keys set since the last read.
    std::unique_ptr<nlohmann::json> pending_;
    /// Storage as this record last read it or stored into it.
    Storage::Reading seen_;
    bool damaged_ = false;
    bool lostDamaged_ = false;
    bool keptOther_ = false;
    bool changed_ = false;
    std::string lastWarning_;
};
