/*
 * Rewards the tribe with more room on a land or a better yield from it. In both events the start
 * picks the land and keeps its number and name in the manager's fields, and accept finds the same
 * land again by that number. The land's own figures change only in accept, and the panels are
 * refreshed after that.
 */
#include "events/catalogue/catalogue.h"

#include "events/event_lands.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/lands.h"

#include <algorithm>

namespace catalogue {

struct NewTerritory : Event {
    static Opening start() {
        // The raid keeps its threatened land in this same field, so the number is good only until
        // another event draws one.
        caseEvent2 = pickLand();
        territoryFound = landName(caseEvent2);
        return {favourable, byRegion(Strings::event4WindowTitleString, Strings::event4WindowTitleString2),
                join(Strings::event4WindowDescString1, territoryFound,
                     byRegion(Strings::event4WindowDescString2, Strings::event4WindowDescString22))};
    }

    static Outcome accept() {
        const Land& land = landByNumber(caseEvent2);
        // Every find on the same land squares its multiplier. A dozen take it to infinity: room for everybody.
        const double factor = std::max(1.2, land.capacityMod * 1.2);
        // From a multiplier of 1 the factor is 1.2 and the result 1.2. The next find has the
        // factor 1.2 * 1.2 = 1.44 and gives 1.2 * 1.44 = 1.728.
        land.capacityMod *= factor;
        // Compares with the multiplier already raised. From a multiplier of 1 upwards the
        // difference is zero or less, so the place is added. Once the multiplier is infinite, the
        // difference is not a number and the test fails.
        if (factor - land.capacityMod <= 1)
            increase(land.capacity, 1);
        Village::updateAllMiniPanels();
        return {goodChange, join(Strings::event4ResultString, territoryFound, ".")};
    }
};

const EventScript newTerritory = {NewTerritory::start, {{&Strings::acceptButtonString, NewTerritory::accept}}};

struct NewResource : Event {
    struct Find {
        const std::string* inAfrica;
        const std::string* inEast;
    };

    /// By land number. The East never opens the last land.
    static constexpr std::array<Find, 6> finds = {{
        {&Strings::event5WindowDescString3, &Strings::event5WindowDescString9},
        {&Strings::event5WindowDescString4, &Strings::event5WindowDescString10},
        {&Strings::event5WindowDescString2, &Strings::event5WindowDescString82},
        {&Strings::event5WindowDescString5, &Strings::event5WindowDescString11},
        {&Strings::event5WindowDescString7, &Strings::event5WindowDescString12},
        {&Strings::event5WindowDescString6, &Strings::event5WindowDescString6},
    }};

    static Opening start() {
        bonusType = pickLand();
        territoryFound = landName(bonusType);
        // Land numbers start at 1 and the array at 0. A number outside 1 to 6 would throw here.
        const Find& find = finds.at(bonusType - 1);
        correntBonus = byRegion(*find.inAfrica, *find.inEast);
        return {favourable, Strings::event5WindowTitleString,
                join(Strings::event5WindowDescString1, correntBonus, Strings::event5WindowDescString8, territoryFound,
                     ".")};
    }

    static Outcome accept() {
        // In the East a find in the wood counts as a crop: it adds 0.3 instead of 0.5 and has a
        // result text of its own. The bonus is added, not multiplied, so repeated finds grow
        // evenly.
        const bool isCrop = Village::isEast() && bonusType == LandNumber::wood;
        landByNumber(bonusType).yield += isCrop ? 0.3 : 0.5;
        Village::updateAllMiniPanels();
        return {goodChange,
                join(isCrop ? Strings::event52ResultString : Strings::event5ResultString, territoryFound, ".")};
    }
};

const EventScript newResource = {NewResource::start, {{&Strings::acceptButtonString, NewResource::accept}}};

} // namespace catalogue
