#pragma once

#include "platform/sdl/unique_file.h"
#include "platform/storage.h"

#include <filesystem>

/// One JSON file a record, in a folder that one running game holds at a time. Whatever else lies in the folder, under
/// whatever name, can neither stall the game nor lead it to write outside the folder.
class FileStorage : public Storage {
public:
    /// Makes the folder if need be and holds it while this object lives. A FatalError if another game holds it.
    explicit FileStorage(std::filesystem::path folder);

    Reading read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    bool setAside(const std::string& name) override;

private:
    enum class Claim { held, unusable, taken };

    Claim claim();
    /// Whether the folder is held, trying again if it could not be made or opened before, or is gone.
    bool ready();
    void syncFolder() const;

    std::filesystem::path folder_;
    UniqueFile folderFile_;
};
