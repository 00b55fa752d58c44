/*
 * Opens and closes a war through flags that outlast the dialog. War::start only draws two tiers,
 * and the war state stays as it is unless the player chooses to fight. Fighting sets the war flag,
 * its length and a higher threat factor; EndOfWar puts all three back to their peacetime values.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

namespace catalogue {

struct War : Event {
    static Opening start() {
        prodPotent = roll(3);
        peoplePotent = roll(3);
        return {unfavourable, Strings::event12WindowTitleString,
                join(Strings::event12WindowDescString, enemySkillWord(prodPotent), Strings::event12WindowDescString2,
                     enemySkillWord(peoplePotent), Strings::event12WindowDescString4)};
    }

    static Outcome fight() {
        war = 1;
        warLength = byTier(prodPotent, {10, 20, 30});
        // Added to the factor, which is 1 in peacetime: tier 2 gives 1.5, and the text takes off
        // the base, 1.5 * 100 - 100 = 50 percent.
        riskMod += byTier(peoplePotent, {0.25, 0.5, 1.0});
        Village::powerUpdate();
        return {badChange, join(Strings::event241ResultString, Strings::event24ResultString, warLength,
                                Strings::event242ResultString, whole(riskMod * 100 - 100), "%.")};
    }

    static Outcome payTribute() {
        raiseAppetite(0.1);
        return {success, Strings::event242ResultStrings};
    }
};

const EventScript war = {War::start,
                         {{&Strings::goWarButtonString, War::fight}, {&Strings::payButtonString, War::payTribute}}};

struct EndOfWar : Event {
    static Opening start() { return {favourable, Strings::event13WindowTitleString, Strings::event13WindowDescString}; }

    static Outcome accept() {
        war = 0;
        warLength = 0;
        // 1 is the neutral value of a factor, so the reset works whichever tier the war began
        // with.
        riskMod = 1;
        Village::powerUpdate();
        return {goodChange, Strings::event25ResultString};
    }
};

const EventScript endOfWar = {EndOfWar::start, {{&Strings::acceptButtonString, EndOfWar::accept}}};

} // namespace catalogue
