#pragma once

#include "platform/storage.h"

#include <map>
#include <vector>

class MemoryStorage : public Storage {
public:
    Reading read(const std::string& name) override {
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
        if (!refusing)
            setAsideTexts.push_back(records[name]);
        return remove(name);
    }

    std::map<std::string, std::string> records;
    std::vector<std::string> setAsideTexts;
    /// Behaves like a full or read-only disk.
    bool refusing = false;
};
