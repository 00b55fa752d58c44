/*
 * Covers dealings with strangers that bring a gain whichever choice is taken. For the nomads and
 * the enemy's town the start rolls a tier for people, culture and goods, shows them in words and
 * stores the three amounts in the same manager fields; the choice pays out one of them. The trade
 * routes roll nothing and instead change one of the village's rates for good. In these choices the
 * numbers change first and the refreshing calls come after.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "research/buildings.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

namespace {

// Nomads and an enemy's town offer the same three things: people, culture and goods.

int peopleOnOffer(int tier) {
    return std::max(byTier(tier, {2, 2, 3}), EventManager::getMidPop() / byTier(tier, {20, 10, 5}));
}

std::string peopleWord(int tier) {
    return promiseWord(tier, Strings::event7WindowDescString12, Strings::event7WindowDescString11,
                       Strings::event7WindowDescString10);
}

// Culture and goods have two tiers, not three, so they must be rolled with roll(2).
std::string cultureWord(int tier) {
    return byTier(tier, {yellow(Strings::event7WindowDescString7), green(Strings::event7WindowDescString6)});
}

std::string goodsWord(int tier) {
    return byTier(tier, {red(Strings::event7WindowDescString9), green(Strings::event7WindowDescString8)});
}

// Settles the people and returns the text about it. If everybody fits, the count is enough;
// otherwise the text gives both the number who came and the number who stayed. It refreshes
// nothing, which is left to the caller.
std::string takeIn(int count, const std::string& allFitText, const std::string& tooManyText) {
    const Arrival arrival = welcomePeople(count);
    if (!arrival.passedTheLimit)
        return join(allFitText, count);
    return join(tooManyText, count, Strings::event7ResultString2, arrival.settled, Strings::event7ResultString3);
}

} // namespace

struct FriendlyNomads : Event {
    static Opening start() {
        nomadQuantity = roll(3);
        nomadCult = roll(2);
        nomadProd = roll(2);
        peopleBonus = peopleOnOffer(nomadQuantity);
        techBonus = byTier(nomadCult, {1, 2});
        // Goods grow with the age of the game, not with the village's output: on turn 50 they are
        // worth 50 * 10 = 500 or 50 * 40 = 2000.
        prodBonus = whole(Village::turnNum * byTier(nomadProd, {10.0, 40.0}));
        return {favourable, Strings::event7WindowTitleString,
                join(Strings::event7WindowDescString1, Strings::event7WindowDescString2, peopleWord(nomadQuantity),
                     Strings::event7WindowDescString3, cultureWord(nomadCult), Strings::event7WindowDescString4,
                     goodsWord(nomadProd), Strings::event7WindowDescString5)};
    }

    static Outcome letThemJoin() {
        // Kept in a variable because the people have to be settled before peopleUpdate() runs.
        const std::string text = takeIn(peopleBonus, Strings::event7ResultString4, Strings::event7ResultString1);
        Village::peopleUpdate();
        return {success, text};
    }

    // Runs the check for available actions last, when the new technology points are already
    // counted.
    static Outcome exchangeCulture() {
        gainTechnology(techBonus);
        Village::cultUpdate();
        Village::checkAnyAvailAction();
        return {success, join(Strings::event7ResultString6, techBonus)};
    }

    static Outcome trade() {
        gainProduction(prodBonus);
        Buildings::buildPointsUpdate();
        return {success, join(Strings::event7ResultString7, prodBonus)};
    }
};

const EventScript friendlyNomads = {FriendlyNomads::start,
                                    {{&Strings::joinThemButtonString, FriendlyNomads::letThemJoin},
                                     {&Strings::cultureChangeButtonString, FriendlyNomads::exchangeCulture},
                                     {&Strings::barterButtonString, FriendlyNomads::trade}}};

// The same three offers as the nomads', but each choice also sets the experience of a skirmish.
// There is no roll for success, as the attack has already been won when the window opens.
struct OurAttack : Event {
    static Opening start() {
        eSettQuantity = roll(3);
        eSettCult = roll(2);
        eSettProd = roll(2);
        peopleBonus = peopleOnOffer(eSettQuantity);
        // One step above the nomads, who bring 1 or 2.
        techBonus = byTier(eSettCult, {2, 3});
        // Three or six times the growth of production, so a village that gains 50 is offered 150
        // or 300. A village without growth finds nothing to plunder, unlike the nomads' goods,
        // which depend on the turn.
        prodBonus = whole(Village::finalprodGrowNum * byTier(eSettProd, {3, 6}));
        return {favourable, Strings::event14WindowTitleString,
                join(Strings::event14WindowDescString2, peopleWord(eSettQuantity), Strings::event14WindowDescString3,
                     cultureWord(eSettCult), Strings::event14WindowDescString4, goodsWord(eSettProd),
                     Strings::event7WindowDescString5)};
    }

    static Outcome captureSlaves() {
        exp = skirmishExperience;
        // The amount comes from peopleBonus, which FriendlyNomads fills too; it holds this event's
        // number because start has just written it.
        const std::string text = takeIn(peopleBonus, Strings::event26ResultString4, Strings::event26ResultString1);
        Village::centerUpdate();
        refreshFoodAndPeople();
        return {success, text};
    }

    static Outcome stealCulture() {
        exp = skirmishExperience;
        gainTechnology(techBonus);
        Village::checkAnyAvailAction();
        return {success, join(Strings::event7ResultString6, techBonus)};
    }

    static Outcome plunder() {
        exp = skirmishExperience;
        gainProduction(prodBonus);
        return {success, join(Strings::event7ResultString7, prodBonus)};
    }
};

const EventScript ourAttack = {OurAttack::start,
                               {{&Strings::joinThemButtonString2, OurAttack::captureSlaves},
                                {&Strings::cultureChangeButtonString2, OurAttack::stealCulture},
                                {&Strings::barterButtonString2, OurAttack::plunder}}};

// A choice of one lasting bonus out of four. Its start only builds the text, so the choices depend
// on no stored field.
struct TradeRoutes : Event {
    static Opening start() {
        return {favourable, Strings::event24WindowTitleString,
                join(Strings::event24WindowDesc1String, Strings::event24WindowDesc2String,
                     Strings::event24WindowDesc3String, Strings::event24WindowDesc4String,
                     Strings::event24WindowDesc5String)};
    }

    static Outcome hittites() {
        // The dynasties multiply this same number, so the bonuses compound: with a good dynasty
        // for production the two make 1.2 * 1.2 = 1.44.
        Village::prodModNum *= 1.2;
        Village::prodUpdate();
        return {success, Strings::event44Result1String};
    }

    static Outcome greeks() {
        scaleCulture(1.2);
        return {success, Strings::event45Result1String};
    }

    static Outcome phoenicians() {
        // A flat addition to the river's food, as with the wood below, so it doesn't compound with
        // an earlier one. The land is recalculated before the totals for food and people.
        Village::foodFromRiverNum += 1;
        Village::riverUpdate();
        refreshFoodAndPeople();
        return {success, Strings::event46Result1String};
    }

    static Outcome egyptians() {
        Village::foodFromWoodNum += 0.2;
        Village::woodUpdate();
        refreshFoodAndPeople();
        return {success, Strings::event47Result1String};
    }
};

const EventScript tradeRoutes = {TradeRoutes::start,
                                 {{&Strings::nation1ButtonString, TradeRoutes::hittites},
                                  {&Strings::nation2ButtonString, TradeRoutes::greeks},
                                  {&Strings::nation3ButtonString, TradeRoutes::phoenicians},
                                  {&Strings::nation4ButtonString, TradeRoutes::egyptians}}};

} // namespace catalogue
