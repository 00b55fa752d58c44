#pragma once

#include "platform/sdl/unique_file.h"
#include "platform/storage.h"
#include "platform/system.h"

#include <filesystem>
#include <set>

/// Another running game holds the folder.
class FolderInUse : public FatalError {
public:
    using FatalError::FatalError;
};

/// One JSON file a record, in a folder that one running game holds at a time. Whatever else lies in the folder, under
/// whatever name, can neither stall the game nor lead it to write outside the folder.
class FileStorage : public Storage {
public:
    /// The file in the folder whose lock holds it beside the folder's own: a file opened for writing can be locked on
    /// every file system that locks at all, a folder not on all.
    static constexpr const char* lockName = "kaldermoor.lock";

    /// Makes the folder if need be and holds it while this object lives. FolderInUse if another game holds it.
    explicit FileStorage(std::filesystem::path folder);

    Reading read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool remove(const std::string& name) override;
    bool setAside(const std::string& name) override;
    bool heldElsewhere() override { return claim_ == Claim::taken; }

private:
    enum class Claim { held, unusable, taken };
    /// Where the folder's path leads: to the folder that is held, or to none or another, or where it cannot be seen.
    enum class Path { toFolder, elsewhere, unreachable };

    /// Whether the folder is held and its path leads to it, claiming it again if it could not be made or opened before,
    /// or its path leads elsewhere, or its lock file went.
    bool ready();
    Claim claim(Path path);
    Claim claimFolder();
    Claim claimLockFile();
    Path pathOfFolder() const;
    bool lockFileStands() const;
    /// What a file of the folder is while the folder is not held: missing only where its path shows it to be.
    Reading outOfReach(const std::string& file) const;
    /// Removes what earlier writes of this record left when they were cut short, once a claim.
    void removeLeftoversOf(const std::string& name);
    void syncFolder() const;

    std::filesystem::path folder_;
    Claim claim_ = Claim::unusable;
    UniqueFile folderFile_;
    UniqueFile lockFile_;
    bool folderLocked_ = false;
    bool lockFileLocked_ = false;
    /// Without a lock, a leftover may be another game's write in progress.
    bool locked_ = false;
    bool toldUnlocked_ = false;
    std::set<std::string> leftoversRemoved_;
};
