/*
 * Looks up, picks and shrinks the lands that events refer to by number. One table, in the order of
 * LandNumber, ties each number to its land and its two regional names, so lookups subtract 1 and
 * index it. A number outside 1 to 6 makes at() throw.
 */
#include "events/event_lands.h"

#include "events/effects.h"
#include "events/event_manager.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/lands.h"

#include <algorithm>

namespace {

struct NamedLand {
    const Land* land;
    const std::string* inAfrica;
    const std::string* inEast;
};

/// By land number.
constexpr std::array<NamedLand, 6> namedLands = {{
    {&lands::wood, &Strings::event3WindowDescString3, &Strings::event3WindowDescString32},
    {&lands::savanna, &Strings::event3WindowDescString8, &Strings::event3WindowDescString82},
    {&lands::mount, &Strings::event3WindowDescString4, &Strings::event3WindowDescString4},
    {&lands::desert, &Strings::event3WindowDescString7, &Strings::event3WindowDescString72},
    {&lands::river, &Strings::event3WindowDescString5, &Strings::event3WindowDescString5},
    {&lands::plant, &Strings::event3WindowDescString6, &Strings::event3WindowDescString6},
}};

bool isOpen(int number) { return landByNumber(number).panel->visible(); }

void refreshReadouts(Resource resource) {
    switch (resource) {
    case Resource::food:
        return refreshFoodAndPeople();
    case Resource::production:
        return Village::prodUpdate();
    case Resource::culture:
        return Village::cultUpdate();
    }
}

} // namespace

const Land& landByNumber(int number) { return *namedLands.at(number - 1).land; }

const std::string& landName(int number) {
    const NamedLand& named = namedLands.at(number - 1);
    return byRegion(*named.inAfrica, *named.inEast);
}

int pickLand() {
    constexpr std::array candidates = {LandNumber::plant, LandNumber::river, LandNumber::desert, LandNumber::mount,
                                       LandNumber::savanna};
    // The fallback land counts as one more. With two of these lands open the total is 3, so the
    // first is picked with 1 chance in 3, the second with 2 in 9 and the fallback with 4 in 9. In
    // the test below roll comes before isOpen, since the other order would skip draws and shift
    // the stream.
    EventManager::sumDiscoveredTeches =
        1 + static_cast<int>(std::count_if(candidates.begin(), candidates.end(), isOpen));
    // A closed land takes its draw too.
    for (const int candidate : candidates)
        if (roll(EventManager::sumDiscoveredTeches) == 1 && isOpen(candidate))
            return candidate;
    return LandNumber::wood;
}

void EventManager::domensionLoosing(int domensionType, double str) {
    const Land& land = landByNumber(domensionType);
    // Losses compound: 0.5 taken twice leaves a quarter of the factor. The lower bound keeps a
    // share above 1 from making it negative.
    land.capacityMod = std::max(0.0, land.capacityMod * (1 - str));
    // The land's refresh would send them back too, but only after counting their yield.
    const int displaced = land.workers - whole(land.capacity * land.capacityMod);
    // With 14 workers, a capacity of 20 and a factor of 0.5, 4 have to leave. A negative
    // difference means the land still has room.
    if (displaced > 0) {
        land.workers -= displaced;
        Village::addPeopleAtCenterFunction(displaced, Village::silently);
    }
    Village::landUpdate(land);
    refreshReadouts(land.resource);
}
