#pragma once

#include <cstddef>
#include <string>

/// Named texts that outlive the run.
class Storage {
public:
    /// A hundred times the size of a saved game: anything larger is not ours.
    static constexpr std::size_t largestRecord = 1 << 20;

    struct Reading {
        bool exists = false;
        std::string text;
        /// Why a record that exists could not be read; empty if it could.
        std::string problem;
        /// Whether the record, or its folder, may not be read, so that it may hold a good game that nobody can see.
        bool unknown = false;

        bool operator==(const Reading&) const = default;
    };

    virtual ~Storage() = default;

    virtual Reading read(const std::string& name) = 0;
    /// All or nothing: after a failure or an interruption the old text is still there.
    [[nodiscard]] virtual bool write(const std::string& name, const std::string& text) = 0;
    [[nodiscard]] virtual bool remove(const std::string& name) = 0;
    /// Keeps the record under a name that nothing reads or overwrites.
    [[nodiscard]] virtual bool setAside(const std::string& name) = 0;
    /// Whether nothing at all can be kept, as in a browser's private window. A folder on a disk is not refused as a
    /// whole: its failures come one write at a time.
    virtual bool refused() { return false; }
    /// Whether another running game holds the records, so that this one can write none.
    virtual bool heldElsewhere() { return false; }
};
