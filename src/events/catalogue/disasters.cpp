/*
 * Plays out three blows to the population: a storm, a plague and a swarm. The start of each works
 * out the deaths in advance, and for the first two the chances as well, and leaves them in the
 * manager's fields. The choice then makes at most one roll against a stored chance and applies a
 * stored toll. A choice therefore relies on its own start having run just before, and the toll
 * follows the headcount at the opening, not at the answer.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

namespace {

/// So many tenths of the people. Even the weakest blow takes one life.
int toll(int tenths) { return std::max(1, whole(Village::peopleNum / 100 * 10 * tenths)); }

std::string powerWord(int tier) {
    return dangerWord(tier, Strings::event8WindowDescString2, Strings::event8WindowDescString3,
                      Strings::event8WindowDescString4);
}

std::string speedWord(int tier) {
    return dangerWord(tier, Strings::event8WindowDescString6, Strings::event8WindowDescString7,
                      Strings::event8WindowDescString8);
}

} // namespace

// Three ways to face one storm. They differ in the chance they roll against, while the price of
// failure is the same LooseQuant for all three.
struct Hurricane : Event {
    static Opening start() {
        const int powerTier = roll(3);
        windSpeed = roll(3);
        // Power is kept as tenths of the people, not as the tier: tier 1 becomes 0, so the weakest
        // storm kills just the one person that toll() insists on. The tier itself is still needed
        // for the chance and the wording, which is why it has its own variable.
        windPower = byTier(powerTier, {0, 2, 3});
        chancetoUstoy = chanceAgainst(powerTier);
        chanceToEvadeStorm = chanceAgainst(windSpeed);
        chanceToFleeStorm = evenChance;
        // Has to follow windPower, which it reads.
        LooseQuant = toll(windPower);
        return {unfavourable, Strings::event8WindowTitleString,
                join(Strings::event8WindowDescString1, powerWord(powerTier), Strings::event8WindowDescString5,
                     speedWord(windSpeed), Strings::event8WindowDescString9)};
    }

    static Outcome shelter() {
        if (succeeds(chancetoUstoy))
            return {success, Strings::event8ResultString1};
        return casualties(failure, Strings::event8ResultString2, LooseQuant);
    }

    static Outcome evade() { return getAway(chanceToEvadeStorm); }
    static Outcome flee() { return getAway(chanceToFleeStorm); }

    // Shared by evade and flee, which therefore show the same texts whether they work out or not.
    static Outcome getAway(int chance) {
        if (succeeds(chance))
            return {success, Strings::event8ResultString4};
        return casualties(failure, Strings::event8ResultString5, LooseQuant);
    }
};

const EventScript hurricane = {Hurricane::start,
                               {{&Strings::barricadeHousesButtonString, Hurricane::shelter},
                                {&Strings::evadeButtonString, Hurricane::evade},
                                {&Strings::runAwayButtonString, Hurricane::flee}}};

// Unlike the storm, the plague uses its power tier directly as tenths, so even the mildest takes a
// tenth of the people. How curable it is gets rolled apart from its power, so a deadly plague may
// be easy to cure.
struct Epidemic : Event {
    static Opening start() {
        plaguePower = roll(3);
        curablePower = roll(3);
        plagueSpeed = roll(3);
        chanceToCure = byTier(curablePower, {40, 70, 100});
        chanceToQuarantine = chanceAgainst(plagueSpeed);
        chanceToPray = evenChance;
        LooseQuantFull = toll(plaguePower);
        // The price of a quarantine that works. At plaguePower 1 it equals the full toll, and the
        // roll then changes only the tone and the text.
        LooseQuantMinimum = toll(1);
        const std::string curability =
            promiseWord(curablePower, Strings::event6WindowDescString21, Strings::event6WindowDescString22,
                        Strings::event6WindowDescString23);
        return {unfavourable, Strings::event9WindowTitleString,
                join(Strings::event9WindowDescString1, powerWord(plaguePower), Strings::event8WindowDescString22,
                     curability, Strings::event8WindowDescString32, speedWord(plagueSpeed),
                     Strings::event8WindowDescString9)};
    }

    static Outcome cure() {
        if (succeeds(chanceToCure))
            return {success, Strings::event9ResultString1};
        return casualties(failure, Strings::event9ResultString2, LooseQuantFull);
    }

    // The one choice here that costs lives even on success.
    static Outcome quarantine() {
        if (succeeds(chanceToQuarantine))
            return casualties(success, Strings::event9ResultString3, LooseQuantMinimum);
        return casualties(failure, Strings::event9ResultString4, LooseQuantFull);
    }

    static Outcome pray() {
        // The gods want one point more than anybody else.
        if (succeeds(chanceToPray, 101))
            return {success, Strings::event9ResultString5};
        return casualties(failure, Strings::event9ResultString6, LooseQuantFull);
    }
};

const EventScript epidemic = {Epidemic::start,
                              {{&Strings::cureButtonString, Epidemic::cure},
                               {&Strings::carantineButtonString, Epidemic::quarantine},
                               {&Strings::prayButtonString, Epidemic::pray}}};

struct Locusts : Event {
    static Opening start() {
        // A fifth of the people, at least one: 60 people lose 12, and 3 people lose 1.
        saranchaDeaths = std::max(1, whole(Village::peopleNum * 0.2));
        return {unfavourable, Strings::event23WindowTitleString, Strings::event23WindowDesc1String};
    }

    // Storing food doesn't spare anybody now: the deaths are the same as in storeNothing. What
    // differs is the lasting rise in foodEatingBonus and the saranchaAntiMode flag, which is set
    // only here.
    static Outcome storeFood() {
        Village::foodEatingBonus += 0.05;
        Village::foodUpdate();
        losePeople(saranchaDeaths);
        saranchaAntiMode = 1;
        return {badChange, join(Strings::event42Result1String, saranchaDeaths, Strings::event42Result2String)};
    }

    static Outcome storeNothing() { return casualties(badChange, Strings::event43Result1String, saranchaDeaths); }
};

const EventScript locusts = {
    Locusts::start,
    {{&Strings::yesButtonString, Locusts::storeFood}, {&Strings::noButtonString, Locusts::storeNothing}}};

} // namespace catalogue
