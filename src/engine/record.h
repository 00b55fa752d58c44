#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

/// A named JSON object in the device's storage. A missing or damaged record reads as an empty object, and a damaged
/// one is set aside before anything takes its place.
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

    /// Changes one key in memory; `flush` stores it.
    void set(const std::string& key, const nlohmann::json& value);
    /// Stores what `set` changed, if anything.
    void flush();

private:
    bool makeRoom();
    bool report(bool succeeded, const char* action);

    std::string name_;
    std::unique_ptr<nlohmann::json> data_;
    bool damaged_ = false;
    bool changed_ = false;
    std::string lastWarning_;
};
