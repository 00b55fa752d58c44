#pragma once

#include "platform/storage.h"

#include <filesystem>

/// One JSON file a record, in a folder that is made at the first write.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Reading read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    bool setAside(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const { return folder_ / (name + ".json"); }
    void syncFolder() const;

    std::filesystem::path folder_;
};
