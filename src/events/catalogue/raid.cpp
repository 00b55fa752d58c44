/*
 * Stages an attack by raiders who want either people or land. The start draws the aim, the enemy's
 * strength and wit, the chances and every possible loss, and stores them in the manager's fields.
 * A victory or a successful escape goes straight to end(), a failure passes through defeat(),
 * which adds the spoils to the dead, and surrender gives up the spoils alone. All four choices
 * finish in end(), which clears the aim, so it has to come last.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/event_lands.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

struct Raid : Event {
    /// What the raiders are after, in `caseEvent1`.
    enum Aim { people = 1, land = 2 };

    static Opening start() {
        raidCD = 3;
        // Sets the aim and, for a raid on land, which land and how much of it. The text is kept
        // until the description is put together.
        const std::string aim = drawAim();

        enemyPower = roll(100);
        // Below 33 is weak, 33 to 65 is middling, and from 66 on is strong.
        const int strength = enemyPower < 33 ? 1 : enemyPower < 66 ? 2 : 3;
        // Integer division: an average population under 100 adds nothing and the fixed minimum
        // decides. With 250 and a strength of 2 it is max(2, 250 / 100 * 3) = 6.
        enemyQuantity = std::max(byTier(strength, {1, 2, 3}), getMidPop() / 100 * byTier(strength, {2, 3, 4}));
        chanceOfWin = chanceAgainst(strength);
        // fallen() reads enemyQuantity, so the raiders must be counted before this. A lost battle
        // costs five dead for each raider, a won one three, before the turn is taken into account.
        winPeopleCause = fallen(3);
        losePeopleCause = fallen(5);

        enemyCult = roll(100);
        // Wit is rolled apart from strength and its middle band is narrower, ending at 59. It
        // affects only the attempt to trick the raiders.
        const int wit = enemyCult < 33 ? 1 : enemyCult < 60 ? 2 : 3;
        chanceOfChat = chanceAgainst(wit);

        chanceOfEvade = evenChance;
        evadePeopleCause = losePeopleCause;
        eatenPeopleCause = std::max(1, whole(Village::peopleNum / 5));
        return {unfavourable, byRegion(Strings::event3WindowTitleString, Strings::event3WindowTitleString2),
                join(aim, byRegion(Strings::event3WindowDescString10, Strings::event3WindowDescString102),
                     dangerWord(strength, Strings::event3WindowDescString12, Strings::event3WindowDescString13,
                                Strings::event3WindowDescString14),
                     byRegion(Strings::event3WindowDescString11, Strings::event3WindowDescString112),
                     enemySkillWord(wit), Strings::event3WindowDescString9)};
    }

    static std::string drawAim() {
        caseEvent1 = roll(2);
        if (caseEvent1 == people)
            return byRegion(Strings::event3WindowDescString1, Strings::event3WindowDescString123);
        domensionLoosingPower = Village::isEast() ? 0.2 : 0.25;
        caseEvent2 = pickLand();
        territoryLost = landName(caseEvent2);
        return join(Strings::event3WindowDescString2, red(territoryLost));
    }

    /// Our dead, who grow with the centuries of turns. The count is made whole at every step.
    static int fallen(double perRaider) {
        const double centuries = Village::turnNum / 100.0;
        const int count = whole(whole(enemyQuantity * perRaider) * std::max(1.0, centuries));
        if (Village::turnNum < 30)
            return count / 2;
        return Village::turnNum > 200 ? whole(count * centuries) : count;
    }

    static Outcome fight() {
        if (succeeds(chanceOfWin)) {
            // The dead are taken before experience() divides by the headcount. With 100 people and
            // 20 dead, a victory gives 20 / 80 = 0.25 and a defeat 20 / 100 = 0.2.
            const Outcome victory = casualties(success, Strings::event3ResultString1, winPeopleCause);
            // A victory is measured by the survivors, a defeat by all who fought.
            exp = experience(winPeopleCause);
            return end(victory);
        }
        exp = experience(losePeopleCause);
        return defeat(Strings::event3ResultString2, losePeopleCause, Strings::event3ResultString32);
    }

    // The share of the dead, but no less than a skirmish gives. The test for zero avoids a
    // division by zero when nobody is left.
    static double experience(int dead) {
        return Village::peopleNum > 0 ? std::max(skirmishExperience, dead / Village::peopleNum) : skirmishExperience;
    }

    static Outcome trick() { return avoid(chanceOfChat, Strings::event3ResultString7, losePeopleCause); }
    static Outcome flee() { return avoid(chanceOfEvade, Strings::event3ResultString9, evadePeopleCause); }

    // Neither trick nor flight sets any experience, whatever the outcome.
    static Outcome avoid(int chance, const std::string& deadText, int dead) {
        if (succeeds(chance))
            return end({success, Strings::event3ResultString8});
        return defeat(deadText, dead, Strings::event3ResultString322);
    }

    // Nobody dies in battle, but the spoils are handed over without a roll.
    static Outcome surrender() {
        return end({badChange, join(Strings::event3ResultString10, giveUpSpoils(Strings::event3ResultString11))});
    }

    // The tribe pays twice: first the dead, then what the raiders came for. The enslavedText
    // matters only when the aim was people, because giveUpSpoils() has its own line for land.
    static Outcome defeat(const std::string& deadText, int dead, const std::string& enslavedText) {
        Outcome outcome = casualties(failure, deadText, dead);
        outcome.text += giveUpSpoils(byRegion(Strings::event3ResultString3, enslavedText));
        return end(outcome);
    }

    /// The raiders take what they came for. Returns the line that says so.
    static std::string giveUpSpoils(const std::string& capturedText) {
        if (caseEvent1 == people) {
            // A fifth of the headcount at the opening. It isn't worked out again after a defeat,
            // so the battle's dead don't make it smaller.
            losePeople(eatenPeopleCause);
            return join(capturedText, eatenPeopleCause);
        }
        domensionLoosing(caseEvent2, domensionLoosingPower);
        return join("\n", whole(domensionLoosingPower * 100), "% ", Strings::event3ResultString4, territoryLost, ".");
    }

    // The outcome must be complete when it arrives, spoils included, because giveUpSpoils() reads
    // both fields that are set to zero here.
    static Outcome end(const Outcome& outcome) {
        Village::peopleUpdate();
        caseEvent1 = 0;
        caseEvent2 = 0;
        return outcome;
    }
};

const EventScript raid = {Raid::start,
                          {{&Strings::fightButtonString, Raid::fight},
                           {&Strings::negotiationButtonString, Raid::trick},
                           {&Strings::runAwayButtonString, Raid::flee},
                           {.caption = &Strings::surrenderButtonString, .take = Raid::surrender, .africaOnly = true}}};

} // namespace catalogue
