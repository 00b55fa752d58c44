#include "platform/sdl/file_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr const char* temporaryEnding = ".tmp";
/// Names of this process to try while earlier ones are taken, by a planted file or one left by an earlier process.
constexpr int temporaryNamesToTry = 100;
/// The kernel's limit on process numbers, which start at 1.
constexpr int largestProcessNumber = 1 << 22;

std::string fileOf(const std::string& name) { return name + ".json"; }

/// Whether the text is a number from 1 to `largest` as the game writes one, with no sign and no leading zero.
bool isCount(std::string_view text, int largest) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && text.front() != '0' && number >= 1 &&
           number <= largest;
}

/// Whether a write of that record by some process made this name: NAME.PID.tmp or NAME.PID-N.tmp.
bool isTemporaryOf(std::string_view file, const std::string& name) {
    if (!file.starts_with(name + ".") || !file.ends_with(temporaryEnding))
        return false;
    std::string_view number =
        file.substr(name.size() + 1, file.size() - name.size() - 1 - std::strlen(temporaryEnding));
    const auto dash = number.find('-');
    return isCount(number.substr(0, dash), largestProcessNumber) &&
           (dash == std::string_view::npos || isCount(number.substr(dash + 1), temporaryNamesToTry - 1));
}

void syncFolderAt(const fs::path& folder) {
    const UniqueFile file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file)
        ::fsync(file.get());
}

bool sameFile(int file, const struct stat& named) {
    struct stat opened {};
    return ::fstat(file, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

enum class Lock { held, taken, unavailable };

/// Locks what the descriptor has open for as long as it stays open, if it can.
Lock lockOf(int file) {
    if (file < 0)
        return Lock::unavailable;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0)
        return Lock::held;
    return errno == EWOULDBLOCK ? Lock::taken : Lock::unavailable;
}

/// A file of a single name: one of more was planted, and its other name may be one that another program locks for
/// ends of its own.
bool isLockFile(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink == 1; }

/// The game's own lock file, made if need be; none where something else has its name.
UniqueFile openLockFile(int folder) {
    struct stat status {};
    if (::fstatat(folder, FileStorage::lockName, &status, AT_SYMLINK_NOFOLLOW) == 0 && !isLockFile(status))
        return {};
    UniqueFile lock(
        ::openat(folder, FileStorage::lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (lock && (::fstat(lock.get(), &status) != 0 || !isLockFile(status)))
        return {};
    return lock;
}

/// A record that is there, or may be, whose content is not known.
Storage::Reading unreadable(std::string why) { return {true, "", std::move(why), true}; }

/// Makes the folder and what is missing of its parents. A new folder lasts only once its parent has reached the disk.
bool makeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    const fs::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !makeFolders(parent))
        return false;
    // Private, as the saves of one user are.
    if (::mkdir(folder.c_str(), 0700) != 0)
        return errno == EEXIST;
    syncFolderAt(parent.empty() ? "." : parent);
    return true;
}

bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written > 0)
            text.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool readAll(int file, std::string& text) {
    char block[1 << 14];
    while (text.size() <= Storage::largestRecord) {
        const ssize_t got = ::read(file, block, sizeof block);
        if (got == 0)
            return true;
        if (got > 0)
            text.append(block, got);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// A new file of our own under a name of this process: never one that was there before, nor what a link leads to.
UniqueFile makeTemporary(int folder, const std::string& name, std::string& temporary) {
    const std::string stem = name + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < temporaryNamesToTry; ++attempt) {
        temporary = stem + (attempt == 0 ? "" : "-" + std::to_string(attempt)) + temporaryEnding;
        UniqueFile file(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
        if (!file && errno == EEXIST)
            continue;
        struct stat status {};
        if (file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode))
            return file;
        if (file)
            ::unlinkat(folder, temporary.c_str(), 0);
        break;
    }
    temporary.clear();
    return {};
}

/// Moves a link itself, never what it leads to, and takes the place of nothing. Where the file system cannot promise
/// the latter, it looks first.
bool renameAside(int folder, const std::string& from, const std::string& to) {
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    struct stat status {};
    if (::fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

} // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {
    if (!ready() && claim_ == Claim::taken)
        throw FolderInUse("another copy of the game is playing with the saved games in " + folder_.string() +
                          ": close it first, or choose another folder with --data");
}

bool FileStorage::ready() {
    // A folder that was deleted or renamed while the game ran, or whose lock file went, is claimed anew at its path,
    // as before the first write. One whose path cannot be followed for now is held on to, and nothing is written.
    const Path path = pathOfFolder();
    if (path == Path::unreachable)
        return false;
    if (claim_ != Claim::held || path == Path::elsewhere || (lockFile_ && !lockFileStands()))
        claim_ = claim(path);
    return claim_ == Claim::held;
}

FileStorage::Claim FileStorage::claim(Path path) {
    if (path == Path::elsewhere) {
        const Claim folder = claimFolder();
        if (folder != Claim::held)
            return folder;
    }
    return claimLockFile();
}

// A local disk locks the folder itself; the file systems that lock only files open for writing lock the lock file.
// Either keeps a second copy out. The locks go with the process, however it ends.
FileStorage::Claim FileStorage::claimFolder() {
    // The folder that is held, and its lock file, keep their locks until the new ones are locked: letting go of them
    // for a moment would let a copy that starts then in.
    if (!makeFolders(folder_))
        return Claim::unusable;
    UniqueFile folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return Claim::unusable;
    const Lock onFolder = lockOf(folder.get());
    if (onFolder == Lock::taken)
        return Claim::taken;
    folderFile_ = std::move(folder);
    folderLocked_ = onFolder == Lock::held;
    return Claim::held;
}

FileStorage::Claim FileStorage::claimLockFile() {
    if (!lockFile_ || !lockFileStands()) {
        // The old one goes only once the new one is locked. While the folder's own lock is held no copy can hold its
        // lock file: one that another program holds was planted, as one of two names is.
        UniqueFile lock = openLockFile(folderFile_.get());
        const Lock onFile = lockOf(lock.get());
        if (onFile == Lock::taken && !folderLocked_)
            return Claim::taken;
        lockFile_ = std::move(lock);
        lockFileLocked_ = onFile == Lock::held;
    }
    locked_ = folderLocked_ || lockFileLocked_;
    if (!locked_ && !std::exchange(toldUnlocked_, true))
        std::cerr << program_invocation_short_name << ": the saved games in " << folder_.string()
                  << " cannot be locked here, so nothing keeps a second copy of the game from playing with them\n";
    leftoversRemoved_.clear();
    return Claim::held;
}

FileStorage::Path FileStorage::pathOfFolder() const {
    struct stat named {};
    if (::stat(folder_.c_str(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Path::elsewhere : Path::unreachable;
    return sameFile(folderFile_.get(), named) ? Path::toFolder : Path::elsewhere;
}

bool FileStorage::lockFileStands() const {
    struct stat named {};
    return ::fstatat(folderFile_.get(), lockName, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(lockFile_.get(), named);
}

Storage::Reading FileStorage::outOfReach(const std::string& file) const {
    if (claim_ == Claim::taken)
        return unreadable("another copy of the game holds the folder");
    struct stat status {};
    if (::lstat((folder_ / file).c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    return unreadable("the folder cannot be read");
}

void FileStorage::removeLeftoversOf(const std::string& name) {
    if (!locked_ || !leftoversRemoved_.insert(name).second)
        return;
    // Whoever wrote these is gone: a write cut short by a crash or a power cut. Only plain files of the game's own
    // naming and of the player's own go; whatever else lies in the folder belongs to someone else.
    const int folder = folderFile_.get();
    // Listed through a descriptor of its own, which starts at the top, of the folder that is held.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (listing == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        struct stat status {};
        if (isTemporaryOf(entry->d_name, name) && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing);
}

Storage::Reading FileStorage::read(const std::string& name) {
    const std::string file = fileOf(name);
    if (!ready())
        return outOfReach(file);
    // Looked at before it is opened, since opening a device or a pipe can have effects of its own.
    struct stat status {};
    if (::fstatat(folderFile_.get(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Reading{} : unreadable(std::strerror(errno));
    if (S_ISLNK(status.st_mode))
        return {true, "", "it is a link"};
    if (!S_ISREG(status.st_mode))
        return {true, "", "it is not a file"};

    const UniqueFile opened(::openat(folderFile_.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!opened)
        return errno == ENOENT ? Reading{} : unreadable(std::strerror(errno));
    // It may have been swapped since it was looked at.
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {true, "", "it is not a file"};
    std::string text;
    if (!readAll(opened.get(), text))
        return unreadable("it cannot be read");
    if (text.size() > largestRecord)
        return {true, "", "it is too large"};
    return {true, std::move(text), ""};
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    if (!ready())
        return false;
    removeLeftoversOf(name);
    std::string temporary;
    UniqueFile file = makeTemporary(folderFile_.get(), name, temporary);
    if (!file)
        return false;
    const bool written = writeAll(file.get(), text) && ::fsync(file.get()) == 0;
    if (file.close() && written &&
        ::renameat(folderFile_.get(), temporary.c_str(), folderFile_.get(), fileOf(name).c_str()) == 0) {
        syncFolder();
        return true;
    }
    ::unlinkat(folderFile_.get(), temporary.c_str(), 0);
    return false;
}

bool FileStorage::remove(const std::string& name) {
    if (!ready())
        return false;
    if (::unlinkat(folderFile_.get(), fileOf(name).c_str(), 0) != 0)
        return errno == ENOENT;
    syncFolder();
    return true;
}

bool FileStorage::setAside(const std::string& name) {
    if (!ready())
        return false;
    const int folder = folderFile_.get();
    const std::string file = fileOf(name);
    for (int number = 1;; ++number) {
        const std::string aside = fileOf(name + ".damaged-" + std::to_string(number));
        if (renameAside(folder, file, aside)) {
            syncFolder();
            return true;
        }
        if (errno != EEXIST)
            return errno == ENOENT;
    }
}

/// A rename survives a power cut only once its folder has reached the disk too.
void FileStorage::syncFolder() const { ::fsync(folderFile_.get()); }
