/*
 * Guards the record of one game with findDamage in both directions, so that a game that could not
 * be loaded is neither accepted from storage nor written to it.
 */
#include "flow/save_slot.h"

#include "flow/save_format.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace {
constexpr const char* gameKey = "saveData";
}

void SaveSlot::read() {
    record_.read();
    // An empty record is an unused slot and not a damaged one, so it is not rejected.
    if (record_.data().empty())
        return;
    const std::string damage = used() ? findDamage(saveData()) : "it holds no saved game";
    if (!damage.empty())
        record_.reject(damage);
}

bool SaveSlot::used() const { return record_.data().contains(gameKey); }

const nlohmann::json& SaveSlot::saveData() const { return record_.data().at(gameKey); }

bool SaveSlot::write(const nlohmann::json& saveData) {
    // A game that would not load again must never take the place of one that does.
    const std::string damage = findDamage(saveData);
    if (!damage.empty())
        platform().system.warn("the game was not saved: " + damage);
    return damage.empty() && record_.replace({{gameKey, saveData}});
}
