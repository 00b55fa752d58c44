#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

/// A named JSON object in the device's storage. A missing or damaged record reads as an empty object, and a damaged
/// one is set aside before anything takes its place, or else, where there is no room for it, lost.
class Record {
public:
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
    /// Whether the last `replace` or `clear` went over a damaged content that could not be set aside.
    bool lostDamaged() const { return lostDamaged_; }
    /// Whether storage still holds what was last read here or stored from here, and not something another hand wrote.
    bool intact() const;

    /// Changes one key in memory; `flush` stores it.
    void set(const std::string& key, const nlohmann::json& value);
    /// Stores what `set` changed, if anything.
    void flush();

private:
    void makeRoom();
    bool settle(bool succeeded, const char* action);
    bool report(bool succeeded, const char* action);

    std::string name_;
    std::unique_ptr<nlohmann::json> data_;
    /// The text in storage as this record last saw it; empty if it was missing or damaged.
    std::string stored_;
    bool damaged_ = false;
    bool lostDamaged_ = false;
    bool changed_ = false;
    std::string lastWarning_;
};
