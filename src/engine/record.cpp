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
    if (!reading.problem.empty())
        reject(reading.problem);
}

void Record::reject(const std::string& reason) {
    damaged_ = true;
    *data_ = json::object();
    if (std::exchange(lastWarning_, reason) != reason)
        platform().system.warn("the record " + name_ + " is damaged: " + reason);
}

bool Record::makeRoom() {
    damaged_ = damaged_ && !platform().storage.setAside(name_);
    return !damaged_;
}

bool Record::report(bool succeeded, const char* action) {
    if (succeeded)
        lastWarning_.clear();
    else if (std::exchange(lastWarning_, action) != action)
        platform().system.warn("the record " + name_ + " could not be " + action);
    return succeeded;
}

bool Record::replace(const json& data) {
    const std::string text = data.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!report(makeRoom() && platform().storage.write(name_, text), "written"))
        return false;
    *data_ = data;
    return true;
}

bool Record::clear() {
    if (!report(makeRoom() && platform().storage.remove(name_), "deleted"))
        return false;
    *data_ = json::object();
    return true;
}

void Record::set(const std::string& key, const json& value) {
    json& entry = (*data_)[key];
    changed_ = changed_ || entry != value;
    entry = value;
}

void Record::flush() { changed_ = changed_ && !replace(*data_); }
