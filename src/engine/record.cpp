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

Record::Record(std::string name) : name_(std::move(name)), data_(std::make_unique<json>(json::object())) {}

Record::~Record() = default;

void Record::read() {
    Storage::Reading reading = platform().storage.read(name_);
    damaged_ = changed_ = false;
    *data_ = reading.exists && reading.problem.empty() ? parseObject(reading.text, reading.problem) : json::object();
    stored_ = std::move(reading.text);
    if (!reading.problem.empty())
        reject(reading.problem);
}

void Record::reject(const std::string& reason) {
    damaged_ = true;
    *data_ = json::object();
    stored_.clear();
    if (std::exchange(lastWarning_, reason) != reason)
        platform().system.warn("the record " + name_ + " is damaged: " + reason);
}

void Record::makeRoom() { damaged_ = damaged_ && !platform().storage.setAside(name_); }

// A damaged content that could not be set aside, as in a browser's storage with no room for a copy, must not keep the
// slot from ever being used again: the new content goes over it.
bool Record::settle(bool succeeded, const char* action) {
    lostDamaged_ = succeeded && damaged_;
    if (lostDamaged_)
        platform().system.warn("the record " + name_ + " is lost: it was damaged and could not be set aside");
    damaged_ = damaged_ && !succeeded;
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
    makeRoom();
    if (!settle(platform().storage.write(name_, text), "written"))
        return false;
    *data_ = data;
    stored_ = std::move(text);
    return true;
}

bool Record::clear() {
    makeRoom();
    if (!settle(platform().storage.remove(name_), "deleted"))
        return false;
    *data_ = json::object();
    stored_.clear();
    return true;
}

bool Record::intact() const {
    const Storage::Reading reading = platform().storage.read(name_);
    return !stored_.empty() && reading.problem.empty() && reading.text == stored_;
}

void Record::set(const std::string& key, const json& value) {
    json& entry = (*data_)[key];
    changed_ = changed_ || entry != value;
    entry = value;
}

void Record::flush() { changed_ = changed_ && !replace(*data_); }
