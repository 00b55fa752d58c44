/*
 * Turns the running game into JSON and back, and refuses JSON that the game could not run on.
 * Writing, checking and loading walk the same two lists, the scalar table and the five arrays, so
 * a key added to either is written, checked and read alike. A fault met by a decoder is thrown as
 * Damage, gains the name of its key on the way up, and ends as the text that findDamage returns.
 * Loaded scalars go straight into the live fields, while the arrays are handed to the caller.
 */
#include "flow/save_format.h"

#include "flow/saved_fields.h"
#include "flow/tutorial.h"
#include "platform/utf8.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "ui/super_text.h"
#include "village/evolution.h"
#include "village/map_manager.h"
#include "village/whole.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace {

/// Thrown by the readers, so that checking a game and reading it are the same code.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* complaint) {
    if (!condition)
        throw Damage(complaint);
}

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr const char* infinityText = "Infinity";
constexpr const char* minusInfinityText = "-Infinity";

template <class Value>
json encode(const Value& value) {
    return value;
}

json encode(double value) {
    // nlohmann::json prints a non-finite real as null, which would turn an infinite multiplier
    // into not-a-number on the next load.
    if (std::isinf(value))
        return value > 0 ? infinityText : minusInfinityText;
    return std::isnan(value) ? json() : json(value);
}

void decode(const json& stored, double& value) {
    if (stored.is_null()) {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (stored == infinityText || stored == minusInfinityText) {
        value = stored == infinityText ? infinity : -infinity;
    } else {
        require(stored.is_number(), "is not a number");
        value = stored.get<double>();
    }
}

void decode(const json& stored, int& value) {
    require(stored.is_number(), "is not a number");
    value = whole(stored.get<double>());
    // The comparison with the stored real catches both a fraction and a number beyond 32 bits: no
    // int equals 2.5 or 3000000000, whatever whole makes of them.
    require(value == stored.get<double>(), "is not a 32-bit whole number");
}

void decode(const json& stored, bool& value) {
    require(stored.is_boolean(), "is not true or false");
    value = stored.get<bool>();
}

void decode(const json& stored, std::string& value) {
    require(stored.is_string(), "is not a text");
    value = stored.get<std::string>();
    require(utf8::decode(value).size() <= SuperText::longestInput, "is too long");
}

bool holds(const SavedRange& range, double value) {
    // Not-a-number fails both comparisons, so it needs its own flag. The bounds themselves are
    // allowed.
    return std::isnan(value) ? range.allowsNotANumber : range.lowest <= value && value <= range.highest;
}

template <class Value>
Value readValue(const json& stored, const SavedRange& range) {
    Value value{};
    decode(stored, value);
    if constexpr (std::is_arithmetic_v<Value>)
        require(holds(range, value), "is out of range");
    return value;
}

/// Hands the key's value to `read`, and names the key in whatever that finds wrong.
template <class Reader>
void readKey(const json& saveData, const char* key, const Reader& read) {
    try {
        // On a missing key, at() throws an exception of the library, which findDamage does not
        // catch, so the key is looked for first.
        require(saveData.contains(key), "is missing");
        read(saveData.at(key));
    } catch (const Damage& damage) {
        throw Damage(std::string(key) + " " + damage.what());
    }
}

/// Reads every scalar key, and hands `take` its field and its value.
template <class Taker>
void readFields(const json& saveData, const Taker& take) {
    // The pointer type in the variant gives Value, so the field and the value handed to take have
    // the same type. Each field is taken as soon as it is read: a fault further down would leave
    // the earlier ones already assigned, so a game must be checked before it is applied.
    for (const SavedField& saved : savedFields())
        readKey(saveData, saved.key, [&](const json& stored) {
            std::visit([&]<class Value>(Value* field) { take(*field, readValue<Value>(stored, saved.range)); },
                       saved.field);
        });
}

// The positions within an element of each array.
auto partsOf(SavedSlot& slot) { return std::tie(slot.id, slot.level); }
auto partsOf(SavedStage& stage) { return std::tie(stage.id, stage.taken); }
auto partsOf(bool& visible) { return std::tie(visible); }
auto partsOf(Hint::Saved& hint) { return std::tie(hint.id, hint.disabled, hint.visible, hint.completed); }

// Ids count from 1 in registry order, so index 0 must hold id 1. That rules out gaps, duplicates
// and swapped elements.
bool fitsAt(int index, const SavedSlot& slot) { return slot.id == index + 1 && slot.level >= 0; }
bool fitsAt(int index, const SavedStage& stage) { return stage.id == index + 1; }
bool fitsAt(int /*index*/, bool /*visible*/) { return true; }
// The index stays below the number of hints because readArray checks the length first.
bool fitsAt(int index, const Hint::Saved& hint) { return hint.id == Tutorial::hintIds().at(index); }

/// Calls `visit(key, array, size of its registry)` for the five arrays.
template <class Arrays, class Visitor>
void visitArrays(Arrays& arrays, const Visitor& visit) {
    visit("techesArray", arrays.techesArray, Technologies::slotCount);
    visit("buildsArray", arrays.buildsArray, Buildings::slotCount);
    visit("humansArray", arrays.humansArray, Evolution::stageCount);
    visit("mapManagerArray", arrays.mapManagerArray, MapManager::objectCount);
    visit("hintsArray", arrays.hintsArray, Tutorial::hintIds().size());
}

template <class Element>
Element readElement(const json& stored) {
    Element element{};
    auto parts = partsOf(element);
    require(stored.is_array() && stored.size() == std::tuple_size_v<decltype(parts)>, "has a malformed element");
    std::size_t position = 0;
    try {
        std::apply([&](auto&... part) { (decode(stored[position++], part), ...); }, parts);
    } catch (const Damage& damage) {
        throw Damage(std::string("holds a value that ") + damage.what());
    }
    return element;
}

template <class Element>
void readArray(const json& stored, std::vector<Element>& array, std::size_t longest) {
    require(stored.is_array(), "is not an array");
    require(stored.size() <= longest, "is too long");
    for (const json& storedElement : stored) {
        const auto element = readElement<Element>(storedElement);
        // Before the push, the size of the array is the index of this element, so the array has to
        // come in empty.
        require(fitsAt(static_cast<int>(array.size()), element), "has an id out of place or a level below 0");
        array.push_back(element);
    }
}

/// Stages are taken in order and counted by the level, so that evolving goes on from the stage reached. A stage that
/// the array leaves out keeps its reset, where only the first is taken.
void requireStagesAgree(const json& saveData, const std::vector<SavedStage>& stages) {
    // Read without a check, because findDamage has gone through the scalars first and the level is
    // known to be a whole number in range.
    const int level = saveData.at("correntEvolveLevel").get<int>();
    for (int stage = 1; stage <= Evolution::stageCount; ++stage) {
        const std::size_t index = stage - 1;
        const bool taken = index < stages.size() ? stages[index].taken : stage == 1;
        // At level 3, stages 1 to 3 must be taken and the later ones not. With an empty array only
        // stage 1 counts as taken, so the level must be 1.
        require(taken == (stage <= level), "humansArray does not agree with correntEvolveLevel");
    }
}

} // namespace

json writeSaveData(const SavedArrays& arrays) {
    json saveData = json::object();
    for (const SavedField& saved : savedFields())
        saveData[saved.key] = std::visit([](const auto* field) { return encode(*field); }, saved.field);
    visitArrays(arrays, [&]<class Element>(const char* key, const std::vector<Element>& array, std::size_t) {
        json& stored = saveData[key] = json::array();
        // Copied by value, because partsOf needs a bool or struct that it can refer to, and a
        // vector of bool yields proxies instead.
        for (Element element : array)
            stored.push_back(std::apply([](const auto&... part) { return json::array({part...}); }, partsOf(element)));
    });
    return saveData;
}

std::string findDamage(const json& saveData) {
    try {
        require(saveData.is_object(), "saveData is not an object");
        readFields(saveData, [](const auto& /*field*/, const auto& /*value*/) {});
        requireStagesAgree(saveData, readSavedArrays(saveData).humansArray);
        return "";
    } catch (const Damage& damage) {
        return damage.what();
    }
}

void applySavedFields(const json& saveData) {
    readFields(saveData, [](auto& field, const auto& value) { field = value; });
}

SavedArrays readSavedArrays(const json& saveData) {
    SavedArrays arrays;
    visitArrays(arrays, [&](const char* key, auto& array, std::size_t longest) {
        readKey(saveData, key, [&](const json& stored) { readArray(stored, array, longest); });
    });
    return arrays;
}

double readSavedReal(const json& saveData, const char* key) {
    double value = 0;
    // Goes through decode, because a plain get would throw on the null or the text that stands for
    // a non-finite real.
    decode(saveData.at(key), value);
    return value;
}
