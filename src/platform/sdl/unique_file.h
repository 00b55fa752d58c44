#pragma once

#include <unistd.h>

#include <utility>

/// Owns a descriptor of an open file, or none.
class UniqueFile {
public:
    UniqueFile() = default;
    explicit UniqueFile(int descriptor) : descriptor_(descriptor) {}
    UniqueFile(UniqueFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    UniqueFile& operator=(UniqueFile other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~UniqueFile() { close(); }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

    /// False if the system reports an error, which for a file that was written can mean a lost write.
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_ = -1;
};
