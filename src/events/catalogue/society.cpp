/*
 * Handles three events within the tribe, whose price is paid in lasting appetite, culture or
 * people through the shared effects. Upper class and revolt let the player choose, while
 * overpopulation just announces its price. Revolt::start fixes the number of people that punish
 * later removes, and the overpopulation counter survives from one occurrence to the next, so its
 * price climbs.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

struct UpperClass : Event {
    static Opening start() { return {favourable, Strings::event17WindowTitleString, Strings::event17WindowDescString}; }

    static Outcome allow() {
        raiseAppetite(0.1);
        scaleCulture(1.3);
        return {goodChange, Strings::event31ResultString};
    }

    static Outcome refuse() { return {information, Strings::event32ResultString}; }
};

const EventScript upperClass = {
    UpperClass::start,
    {{&Strings::allowButtonString, UpperClass::allow}, {&Strings::denyButtonString, UpperClass::refuse}}};

struct Revolt : Event {
    static Opening start() {
        upsetType = roll(3);
        // Tiers 1 to 3 stand for 5, 10 and 20 percent of the tribe, with a floor for small ones:
        // 100 people at tier 3 give 20, and 10 people give max(4, 2) = 4.
        upsetQuant = std::max(byTier(upsetType, {2, 3, 4}), whole(Village::peopleNum / byTier(upsetType, {20, 10, 5})));
        const std::string size = dangerWord(upsetType, Strings::event25WindowDesc2String,
                                            Strings::event25WindowDesc3String, Strings::event25WindowDesc4String);
        return {unfavourable, Strings::event25WindowTitleString, join(size, Strings::event25WindowDesc1String)};
    }

    static Outcome punish() {
        losePeople(upsetQuant);
        return {badChange, join(Strings::event48Result1String, upsetQuant, Strings::event48Result2String)};
    }

    static Outcome bribe() {
        raiseAppetite(0.1);
        return {badChange, Strings::event49Result1String};
    }

    static Outcome giveIn() {
        scaleCulture(0.8);
        return {badChange, Strings::event50Result1String};
    }
};

const EventScript revolt = {Revolt::start,
                            {{&Strings::executeButtonString, Revolt::punish},
                             {&Strings::bribeButtonString, Revolt::bribe},
                             {&Strings::cedeButtonString, Revolt::giveIn}}};

struct Overpopulation : Event {
    static Opening start() {
        return {unfavourable, Strings::event27WindowTitleString, Strings::event27WindowDescString1};
    }

    static Outcome accept() {
        // Counted up first, so the first time is rung 1. The increases add up: with a difficultID
        // of 2, rungs 1, 2 and 3 add 0.2, 0.4 and 0.6, which makes 1.2 in all.
        const int rung = ++debuffPopLvlGot;
        raiseAppetite(rung * 0.1 * Village::difficultID);
        return {badChange, join("\n+", rung * 10 * Village::difficultID, Strings::event27WindowDescString2)};
    }
};

const EventScript overpopulation = {Overpopulation::start, {{&Strings::acceptButtonString, Overpopulation::accept}}};

} // namespace catalogue
