#pragma once

#include "platform/storage.h"

#include <map>
#include <set>
#include <vector>

class MemoryStorage : public Storage {
public:
    Reading read(const std::string& name) override {
        if (unreadable.contains(name))
            return {true, "", "Permission denied", true};
        const auto found = records.find(name);
        return found == records.end() ? Reading() : Reading{true, found->second, ""};
    }

    bool write(const std::string& name, const std::string& text) override {
        if (!refusing)
            records[name] = text;
        return !refusing;
    }

    bool remove(const std::string& name) override {
        if (!refusing)
            records.erase(name);
        return !refusing;
    }

    bool setAside(const std::string& name) override {
        if (settingAsideFails)
            return false;
        if (!refusing)
            setAsideTexts.push_back(records[name]);
        return remove(name);
    }

    /// As a browser's storage: one that takes nothing while it holds nothing keeps nothing.
    bool refused() override { return refusing && records.empty(); }
    bool heldElsewhere() override { return inUse; }

    std::map<std::string, std::string> records;
    std::vector<std::string> setAsideTexts;
    /// Behaves like a full or read-only disk.
    bool refusing = false;
    /// Like a browser's storage that has no room for a copy of the record.
    bool settingAsideFails = false;
    /// Records that are there but may not be read, as in a folder of another user.
    std::set<std::string> unreadable;
    /// As a folder that another copy of the game took.
    bool inUse = false;
};
