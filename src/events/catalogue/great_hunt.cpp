/*
 * Offers a herd that can be surrounded, ambushed or left alone. The start rolls the herd's
 * qualities and turns them into a catch, two chances and a number of dead, all kept in the
 * manager's fields. Both ways of hunting go through hunt(), which either takes the dead or
 * converts the catch into new people. Leaving the herd alone touches none of this and counts as a
 * success.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

struct GreatHunt : Event {
    static constexpr int foodPerPerson = 20;

    static Opening start() {
        animalQuantity = roll(3);
        animalAgility = roll(3);
        animalVigilance = roll(3);
        // Shown, but without effect.
        animalAggression = roll(3);
        // The bigger of a fixed minimum and a share that grows with the tribe. Ten people meeting
        // a herd of tier 2 get max(40, 20) = 40; a hundred meeting tier 3 get max(60, 300) = 300.
        foodBonusHunt = std::max(byTier(animalQuantity, {0, 40, 60}), whole(Village::peopleNum * animalQuantity));
        // Agility works against surrounding and vigilance against lying in wait, so the herd's
        // description tells the player which way is the better one.
        entrappingChance = chanceAgainst(animalAgility);
        waitingChance = chanceAgainst(animalVigilance);
        // In a large tribe the stake is about the same as the prize: with 100 people and tier 3,
        // failure kills 100 * 3 / 20 = 15, and success brings 300 / 20 = 15.
        peopleCauseHunt = std::max(1, whole(Village::peopleNum * animalQuantity / 20));
        return {favourable, Strings::event6WindowTitleString,
                join(Strings::event6WindowDescString1, animals(Village::turnNum), herdReport(),
                     Strings::event6WindowDescString7)};
    }

    // The game changes with the turn. Each bound belongs to the next kind: turn 7 still has the
    // first, turn 8 the second, and from turn 73 on it is the last.
    static const std::string& animals(int turn) {
        return turn < 8    ? Strings::event6WindowDescString2
               : turn < 19 ? Strings::event6WindowDescString3
               : turn < 41 ? Strings::event6WindowDescString4
               : turn < 73 ? Strings::event6WindowDescString5
                           : Strings::event6WindowDescString6;
    }

    static std::string herdReport() {
        return join(Strings::event6WindowDescString8, amountWord(animalQuantity), Strings::event6WindowDescString12,
                    dangerWord(animalAgility, Strings::event6WindowDescString13, Strings::event6WindowDescString14,
                               Strings::event6WindowDescString15),
                    Strings::event6WindowDescString16,
                    dangerWord(animalVigilance, Strings::event6WindowDescString17, Strings::event6WindowDescString18,
                               Strings::event6WindowDescString19),
                    Strings::event6WindowDescString20,
                    dangerWord(animalAggression, Strings::event6WindowDescString21, Strings::event6WindowDescString22,
                               Strings::event6WindowDescString23));
    }

    static Outcome surround() { return hunt(entrappingChance); }
    static Outcome lieInWait() { return hunt(waitingChance); }
    static Outcome leaveAlone() { return {success, Strings::event6ResultString7}; }

    // Works on what start stored, so it can't be called without it.
    static Outcome hunt(int chance) {
        // Set before the roll, so a failed hunt gives the same experience as a good one.
        exp = skirmishExperience;
        if (!succeeds(chance))
            return casualties(failure, Strings::event6ResultString5, peopleCauseHunt);
        // There is no stock of food: the catch turns into people at once.
        const Arrival arrival = welcomePeople(std::max(1, foodBonusHunt / foodPerPerson));
        Village::peopleUpdate();
        // When the limit was passed, the text names how many settled, which need not be what the
        // catch was worth.
        const std::string growth =
            arrival.passedTheLimit ? join(Strings::event6ResultString2, arrival.settled, Strings::event6ResultString3)
                                   : join(Strings::event6ResultString4, arrival.settled);
        return {success, join(Strings::event6ResultString1, foodBonusHunt, growth)};
    }
};

const EventScript greatHunt = {GreatHunt::start,
                               {{&Strings::byBruteForceButtonString, GreatHunt::surround},
                                {&Strings::byCunningButtonString, GreatHunt::lieInWait},
                                {&Strings::dontRiskSButtonString, GreatHunt::leaveAlone}}};

} // namespace catalogue
