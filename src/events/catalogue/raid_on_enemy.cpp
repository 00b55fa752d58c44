/*
 * Rolls three independent tiers when the dialog opens, turns them into prizes, and pays out just
 * the one the player picks. The amounts wait in the shared event values until the chosen handler
 * reads them, so start must run before the handlers, which roll nothing themselves. Each handler
 * also leaves battle experience pending, which EventManager::checkExpEvent later turns into
 * strength.
 */
#include "events/catalogue/catalogue.h"

#include "events/effects.h"
#include "events/rolls.h"
#include "events/wording.h"
#include "text/strings.h"
#include "village/village.h"

#include <algorithm>

namespace catalogue {

struct RaidOnEnemy : Event {
    static Opening start() {
        goodRaidEnemyGoods = roll(3);
        goodRaidEnemyLands = roll(3);
        goodRaidEnemyAggr = roll(3);
        techBonus = byTier(goodRaidEnemyGoods, {0, 1, 2});
        // The prize grows with production: at a growth of 10, tier 2 gives 10 * 4 = 40 points. The
        // poorest tier brings no technology level, since its techBonus is 0.
        prodBonus = whole(Village::finalprodGrowNum * byTier(goodRaidEnemyGoods, {2, 4, 6}));
        goodRaidLandBonus = byTier(goodRaidEnemyLands, {0.05, 0.15, 0.3});
        goodRaidRiskBonus = byTier(goodRaidEnemyAggr, {0.02, 0.05, 0.1});

        const std::string wealth = promiseWord(goodRaidEnemyGoods, Strings::event26WindowDescString3,
                                               Strings::event26WindowDescString4, Strings::event26WindowDescString5);
        // The fiercer they are, the more a peace is worth.
        const std::string temper = promiseWord(goodRaidEnemyAggr, Strings::event3WindowDescString12,
                                               Strings::event3WindowDescString13, Strings::event3WindowDescString14);
        return {favourable, Strings::event26WindowTitleString,
                join(Strings::event26WindowDescString1, "\n", Strings::event26WindowDescString2, wealth, "\n",
                     Strings::event26WindowDescString6, amountWord(goodRaidEnemyLands), "\n",
                     Strings::event26WindowDescString7, temper, "\n", Strings::event26WindowDescString8)};
    }

    static Outcome loot() {
        exp = skirmishExperience;
        gainTechnology(techBonus);
        gainProduction(prodBonus);
        return {success, join(Strings::event7ResultString7, Village::KCheck(prodBonus), "\n",
                              Strings::event26WindowDescString18, techBonus)};
    }

    static Outcome seizeLands() {
        exp = skirmishExperience;
        // At least one place is won, even by a small tribe: a limit of 10 at tier 1 gives 10 *
        // 0.05 = 0.5, which is raised to 1.
        const int room = std::max(1, whole(Village::maxPeopleNum * goodRaidLandBonus));
        increase(Village::maxPeopleNum, room);
        Village::peopleUpdate();
        return {success, join(Strings::event26WindowDescString15, "\n", Strings::event26WindowDescString12, "+",
                              Village::KCheck(room), ".")};
    }

    /// The threat is next worked out when the experience turns into strength.
    static Outcome makePeace() {
        exp = skirmishExperience;
        // The bonus is a share of the present riskDebuff, not a fixed step: 0.1 of 0.8 takes off
        // 0.08 and leaves 0.72. The floor of 0.01 takes over for smaller products.
        const double relief = std::max(0.01, goodRaidRiskBonus * Village::riskDebuff);
        Village::riskDebuff -= relief;
        return {success, join(Strings::event26WindowDescString16, "\n", Strings::event26WindowDescString17,
                              whole(relief * 100), "%.")};
    }
};

const EventScript raidOnEnemy = {RaidOnEnemy::start,
                                 {{&Strings::event26WindowDescString9, RaidOnEnemy::loot},
                                  {&Strings::event26WindowDescString10, RaidOnEnemy::seizeLands},
                                  {&Strings::event26WindowDescString11, RaidOnEnemy::makePeace}}};

} // namespace catalogue
