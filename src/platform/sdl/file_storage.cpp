#include "platform/sdl/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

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

/// True only once the text has reached the disk.
bool writeThrough(const fs::path& path, std::string_view text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    const bool synced = writeAll(file, text) && ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}

} // namespace

Storage::Reading FileStorage::read(const std::string& name) {
    const fs::path path = pathOf(name);
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found)
        return {};
    if (type != fs::file_type::regular)
        return {true, "", error ? error.message() : "it is not a file"};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestRecord)
        return {true, "", error ? error.message() : "it is too large"};

    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size)))
        return {true, "", "it cannot be read"};
    return {true, std::move(text), ""};
}

bool FileStorage::write(const std::string& name, const std::string& text) {
    const fs::path temporary = folder_ / (name + ".tmp");
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    if (writeThrough(temporary, text) && ::rename(temporary.c_str(), pathOf(name).c_str()) == 0) {
        syncFolder();
        return true;
    }
    fs::remove(temporary, ignored);
    return false;
}

bool FileStorage::remove(const std::string& name) {
    std::error_code error;
    if (fs::remove(pathOf(name), error))
        syncFolder();
    return !error;
}

bool FileStorage::setAside(const std::string& name) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path aside = pathOf(name + ".damaged-" + std::to_string(number));
        if (!fs::exists(aside, ignored))
            return ::rename(pathOf(name).c_str(), aside.c_str()) == 0 || errno == ENOENT;
    }
}

/// A rename survives a power cut only once its folder has reached the disk too.
void FileStorage::syncFolder() const {
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}
