#pragma once

#include <string>

/// What an event draws when its dialog is shown and reads back for its result, known as members of EventManager.
/// Never saved or reset: a loaded game draws the same values again. Tiers count from 1, chances are in percent.
struct EventValues {
    // Shared by several events.
    /// The last percent roll.
    static inline int winVar = 0;
    static inline int peopleBonus = 0;
    static inline int techBonus = 0;
    static inline int prodBonus = 0;
    /// Newcomers for whom there was no room.
    static inline int tooMuchFood = 0;
    /// How many lands were open at the last land pick.
    static inline int sumDiscoveredTeches = 0;
    /// The land that was found, or that raiders want.
    static inline int caseEvent2 = 0;

    // Hurricane.
    static inline int windPower = 0, windSpeed = 0;
    static inline int chancetoUstoy = 0, chanceToEvadeStorm = 0, chanceToFleeStorm = 0;
    static inline int LooseQuant = 0;

    // New territory and new resource.
    static inline int bonusType = 0;
    static inline std::string territoryFound, correntBonus;

    // Great hunt.
    static inline int animalQuantity = 0, animalAgility = 0, animalVigilance = 0, animalAggression = 0;
    static inline int entrappingChance = 0, waitingChance = 0;
    static inline int foodBonusHunt = 0, peopleCauseHunt = 0;

    // Friendly nomads.
    static inline int nomadQuantity = 0, nomadCult = 0, nomadProd = 0;

    // Raid.
    /// What the raiders are after: people or a land.
    static inline int caseEvent1 = 0;
    static inline double domensionLoosingPower = 0;
    static inline std::string territoryLost;
    static inline int enemyPower = 0, enemyQuantity = 0;
    static inline double enemyCult = 0;
    static inline int chanceOfWin = 0, chanceOfChat = 0, chanceOfEvade = 0;
    static inline int winPeopleCause = 0, losePeopleCause = 0, evadePeopleCause = 0, eatenPeopleCause = 0;

    // Epidemic.
    static inline int plaguePower = 0, curablePower = 0, plagueSpeed = 0;
    static inline int chanceToCure = 0, chanceToQuarantine = 0, chanceToPray = 0;
    static inline int LooseQuantFull = 0, LooseQuantMinimum = 0;

    // War and our attack.
    static inline int prodPotent = 0, peoplePotent = 0;
    static inline int eSettQuantity = 0, eSettCult = 0, eSettProd = 0;

    // The elder.
    static inline double oldFame = 0;
    static inline int oldType = 0;

    // The omen.
    static inline int znakType = 0, sacrificeNum = 0;
    static inline double znakStr = 0;

    // Refugees.
    static inline int settleQuant = 0, settleBonus = 0, settleCult = 0;

    // Locusts.
    static inline int saranchaDeaths = 0;

    // Revolt.
    static inline int upsetType = 0, upsetQuant = 0;
};
