/*
 * Sizes a group of refugees and, if they are let in, adds them to the tribe at a cost in culture
 * until a second event closes the assimilation. Refugees::start draws the tiers and stores the
 * amounts; accept may cut them down to the room left, then applies them. AssimilationDone later
 * reads the cultDebuff that was left in the saved state.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/const.h"
#include "village/village.h"

#include <algorithm>
#include <cmath>

namespace catalogue {

struct Refugees : Event {
    static Opening start() {
        settleQuant = roll(3);
        settleCult = roll(3);
        // The larger of a fixed count and a share of the tribe: at tier 2, 20 people give max(2,
        // 10) = 10, while 2 people give max(2, 1) = 2. An era factor of 1.5 then turns that 10
        // into 15.
        const int firstEraCount =
            std::max(byTier(settleQuant, {1, 2, 3}), whole(Village::peopleNum * byTier(settleQuant, {0.1, 0.5, 1.0})));
        settleBonus = whole(firstEraCount * eraFactor());
        assimtoEnd = byTier(settleCult, {5, 10, 20});
        cultDebuff = 0.3;
        const std::string difference = dangerWord(settleCult, Strings::event21WindowDesc3String,
                                                  Strings::event21WindowDesc4String, Strings::event21WindowDesc5String);
        return {favourable, Strings::event21WindowTitleString,
                join(Strings::event21WindowDesc1String, amountWord(settleQuant), Strings::event21WindowDesc2String,
                     difference, Strings::event21WindowDesc6String)};
    }

    static double eraFactor() {
        if (Village::difficultID == Difficulty::deity || Village::turnNum < Const::ERA_5_TURN)
            return 1;
        return Village::turnNum < Const::ERA_6_TURN ? 1.5 : 3;
    }

    static Outcome accept() {
        // Not whole(): held at the 32-bit limit, any crowd would seem to fit under the largest cap.
        const bool allFit = std::trunc(settleBonus + Village::peopleNum) <= Village::maxPeopleNum;
        // keepThoseWhoFit also rewrites settleBonus and cultDebuff, so it has to run before the
        // lines below use them.
        const std::string count = allFit ? Village::KCheck(settleBonus) : keepThoseWhoFit();
        assimilation = 1;
        Village::cultModNum *= 1 - cultDebuff;
        Village::peopleNum += settleBonus;
        Village::addPeopleAtCenterFunction(settleBonus, Village::silently);
        Village::cultUpdate();
        Village::centerUpdate();
        refreshFoodAndPeople();
        return {goodChange, join(Strings::event39Result1String, whole(cultDebuff * 100), Strings::event39Result1String2,
                                 assimtoEnd, Strings::event39Result2String, count)};
    }

    /// Fewer refugees weigh less on the culture. Returns the lines that say how many came and how many stay.
    static std::string keepThoseWhoFit() {
        // Kept because the next line overwrites settleBonus, while the formula and the text need
        // the full number.
        const int arrived = settleBonus;
        settleBonus = Village::maxPeopleNum - whole(Village::peopleNum);
        // With a limit of 50, 40 people and 40 arrivals, 10 stay and the loss falls from 0.3 to
        // 0.3 * 50 / 80 = 0.1875. If nobody fits, the culture loses nothing.
        cultDebuff = settleBonus == 0 ? 0 : cultDebuff * Village::maxPeopleNum / (arrived + Village::peopleNum);
        return join(arrived, Strings::event39Result3String, Village::KCheck(settleBonus),
                    Strings::event39Result4String);
    }

    static Outcome driveAway() { return {information, Strings::event40Result1String}; }
};

const EventScript refugees = {
    Refugees::start,
    {{&Strings::acceptButtonString, Refugees::accept}, {&Strings::kickButtonString, Refugees::driveAway}}};

struct AssimilationDone : Event {
    static Opening start() {
        return {favourable, Strings::event22WindowTitleString, Strings::event22WindowDesc1String};
    }

    static Outcome accept() {
        assimilation = 0;
        // A cultDebuff of 0.3 multiplies the culture modifier by 1.3, and 0 leaves it unchanged.
        scaleCulture(1 + cultDebuff);
        return {information, Strings::event41Result1String};
    }
};

const EventScript assimilationDone = {AssimilationDone::start,
                                      {{&Strings::acceptButtonString, AssimilationDone::accept}}};

} // namespace catalogue
