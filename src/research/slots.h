#pragma once

#include "flow/saved_arrays.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

/// The row of a table that is in the order of the slots, or none if the table does not reach that far.
template <class Row>
const Row* rowOfSlot(const std::vector<Row>& table, int slot) {
    return slot >= 1 && slot <= static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(slot - 1)] : nullptr;
}

/// Makes a slot in `layer` for each of the named fields, with ids from 1.
template <class Slot>
std::vector<Slot*> makeSlots(Node& layer, std::initializer_list<Slot**> fields) {
    std::vector<Slot*> slots;
    for (Slot** const field : fields) {
        *field = &layer.add<Slot>(static_cast<int>(slots.size()) + 1);
        slots.push_back(*field);
    }
    return slots;
}

template <class Slot>
bool anyAvailable(const std::vector<Slot*>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const Slot* slot) { return slot->isAvail(); });
}

template <class Slot>
std::vector<SavedSlot> saveSlots(const std::vector<Slot*>& slots) {
    std::vector<SavedSlot> saved;
    saved.reserve(slots.size());
    for (const Slot* const slot : slots)
        saved.push_back(slot->savedData());
    return saved;
}

/// Slots that a short list does not reach stay as they are. A save whose ids are out of place never gets this far.
template <class Slot>
void loadSlots(const std::vector<Slot*>& slots, const std::vector<SavedSlot>& saved) {
    for (std::size_t index = 0; index < std::min(slots.size(), saved.size()); ++index)
        slots[index]->setSavedData(saved[index]);
}
