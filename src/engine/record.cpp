#include "engine/record.h"

#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <utility>

using nlohmann::json;

namespace {

/// Far deeper than any record of ours. Copying or comparing a value nested without end would exhaust the stack.
constexpr int deepestNesting = 16;

json parseObject(const std::string& text, std::string& problem) {
    const auto watchDepth = [](int depth, json::parse_event_t, const json&) {
        if (depth > deepestNesting)
            throw std::length_error("too deep");
        return true;
    };
    try {
        json data = json::parse(text, watchDepth);
        if (data.is_object())
            return data;
        problem = "it is not a JSON object";
    } catch (const std::length_error&) {
        problem = "it is nested too deeply";
    } catch (const json::exception&) {
        problem = "it is cut short or is not JSON";
    }
    return json::object();
}

} // namespace

Record::Record(std::string name)
    : name_(std::move(name)), data_(std::make_unique<json>(json::object())),
      pending_(std::make_unique<json>(json::object())) {}

Record::~Record() = default;

void Record::read() { take(platform().storage.read(name_)); }

void Record::take(Storage::Reading reading) {
    seen_ = std::move(reading);
    damaged_ = changed_ = false;
    *pending_ = json::object();
    std::string problem = seen_.problem;
    *data_ = seen_.exists && problem.empty() ? parseObject(seen_.text, problem) : json::object();
    if (seen_.unknown) {
        if (std::exchange(lastWarning_, problem) != problem)
            platform().system.warn("the record " + name_ + " cannot be read: " + problem);
    } else if (!problem.empty()) {
        reject(problem);
    }
}

void Record::reject(const std::string& reason) {
    damaged_ = true;
    *data_ = json::object();
    if (std::exchange(lastWarning_, reason) != reason)
        platform().system.warn("the record " + name_ + " is damaged: " + reason);
}

// Between this look and the write, the folder's lock keeps another copy of the game out; what this catches came in
// some other way, or was put there by hand.
Record::Room Record::makeRoom() {
    keptOther_ = false;
    const Storage::Reading there = platform().storage.read(name_);
    // What cannot be read may be a good content, this game's own as well: it is neither moved nor replaced.
    if (there.unknown)
        return Room::blocked;
    if (!there.exists || (there == seen_ && ownSeen()))
        return Room::clear;
    const bool readAsDamaged = there == seen_ && damaged_;
    if (platform().storage.setAside(name_)) {
        keptOther_ = !readAsDamaged;
        if (keptOther_)
            platform().system.warn("the record " + name_ +
                                   (seen_.unknown ? " could not be read before" : " was not as this game last saw it") +
                                   ", and is kept aside");
        return Room::clear;
    }
    // A damaged content that could not be set aside, as in a browser's storage with no room for a copy, must not keep
    // the slot from ever being used again: the new content goes over it. Another hand's content never does.
    return readAsDamaged ? Room::overDamaged : Room::blocked;
}

bool Record::settle(bool succeeded, Room room, const char* action) {
    lostDamaged_ = succeeded && room == Room::overDamaged;
    if (lostDamaged_)
        platform().system.warn("the record " + name_ + " is lost: it was damaged and could not be set aside");
    if (succeeded)
        damaged_ = false;
    return report(succeeded, action);
}

bool Record::report(bool succeeded, const char* action) {
    if (succeeded)
        lastWarning_.clear();
    else if (std::exchange(lastWarning_, action) != action)
        platform().system.warn("the record " + name_ + " could not be " + action);
    return succeeded;
}

bool Record::replace(const json& data) {
    std::string text = data.dump(-1, ' ', false, json::error_handler_t::replace);
    const Room room = makeRoom();
    if (!settle(room != Room::blocked && platform().storage.write(name_, text), room, "written"))
        return false;
    *data_ = data;
    seen_ = {true, std::move(text), "", false};
    return true;
}

bool Record::clear() {
    const Room room = makeRoom();
    if (!settle(room != Room::blocked && platform().storage.remove(name_), room, "deleted"))
        return false;
    *data_ = json::object();
    seen_ = {};
    return true;
}

Record::Answer Record::intact() const {
    const Storage::Reading reading = platform().storage.read(name_);
    if (reading.unknown)
        return Answer::unknown;
    return ownSeen() && reading == seen_ ? Answer::yes : Answer::no;
}

void Record::set(const std::string& key, const json& value) {
    json& entry = (*data_)[key];
    changed_ = changed_ || entry != value;
    entry = value;
    (*pending_)[key] = value;
}

void Record::flush() {
    if (changed_ && seen_.unknown)
        catchUp();
    // What still cannot be read is neither replaced nor set aside: the changes wait for it.
    if (changed_ && !seen_.unknown)
        changed_ = !replace(*data_);
}

// What could not be read was never taken in: once it can be, it is, and what was set since goes on top of it.
void Record::catchUp() {
    Storage::Reading reading = platform().storage.read(name_);
    if (reading.unknown)
        return;
    const json pending = std::move(*pending_);
    take(std::move(reading));
    for (const auto& [key, value] : pending.items())
        set(key, value);
}
