#pragma once

#include <string>

/// The values of `terrType`.
struct Region {
    enum : int { africa = 1, east = 2 };
};

/// The values of `difficultID`.
struct Difficulty {
    enum : int { settler = 1, chieftain = 2, deity = 3 };
};

/// The game being played, read and written as members of Village. All but `inGame` is saved under its own name.
/// Nothing follows a change by itself: a derived field keeps its value until the refresh that owns it runs.
struct GameState {
    static inline int terrType = Region::africa;
    static inline int difficultID = Difficulty::settler;
    static inline std::string tribeName;
    static inline bool tutorialMode, wasTutorialModeSelected;
    /// The endless mode.
    static inline bool sandboxMode;
    static inline bool won, lost;
    /// From the end of a game's start until the exit to the main menu.
    static inline bool inGame;
    /// The whole state of the event stream and of the outcome stream.
    static inline int rndSeed, rndSeed2;

    static inline int turnNum;
    static inline double yearNum;

    /// Fractional; only whole people work and eat.
    static inline double peopleNum;
    static inline int maxPeopleNum;
    /// The change of the population at the next end of turn.
    static inline double peopleGrowNum;
    /// What one person eats in a turn.
    static inline double foodEatingBonus;
    /// What one person adds in a turn, whatever their work.
    static inline double passiveProdBonus, passiveCultBonus;

    // Per turn: the amount made, its multiplier, and what comes of the two. Food's result is net of what is eaten.
    static inline double foodTotalGrowNum, foodModNum, finalfoodGrowNum;
    static inline double prodGrowNum, prodModNum, finalprodGrowNum;
    static inline double cultGrowNum, cultModNum, finalcultGrowNum;

    /// The stocks.
    static inline double prodSumNum, cultSumNum, evolutionPointsNum;
    /// The price of the next upgrade of any building.
    static inline int prodPriceSandBox;
    /// The stage reached, and the cost of the next one, 0 when none is left.
    static inline int correntEvolveLevel, needEvolvePoints;
    /// The level reached, and the culture that leads to the next one.
    static inline int techLevelNum, pointsNeedtoTechLevel;
    static inline int techPointsNum;

    /// The idle people; always whole. With the bonus they are `powerNum`, and with its multiplier the strength.
    static inline double workersAtCenterNum;
    static inline int powerBonus;
    static inline double powerNum, powerModNum, finalPowerNum;
    /// The chance of a raid in percent: now, and as it stood when the last turn was ended.
    static inline double correntRisk, beforeRisk;
    /// Multiplies the threat.
    static inline double riskDebuff;

    // The six lands. Land, in lands.h, says what each field means.
    static inline int workersAtWoodNum, maxWorkersAtWoodNum, maxFinalWorkersAtWoodModNum;
    static inline double foodFromWoodNum, foodAtWoodNum, foodAtWoodModNum, finalfoodAtWoodNum, maxWorkersAtWoodModNum;

    static inline int workersAtSavannaNum, maxWorkersAtSavannaNum, maxFinalWorkersAtSavannaModNum;
    static inline double foodFromSavannaNum, foodAtSavannaNum, foodAtSavannaModNum, finalfoodAtSavannaNum,
        maxWorkersAtSavannaModNum;

    static inline int workersAtRiverNum, maxWorkersAtRiverNum, maxFinalWorkersAtRiverModNum;
    static inline double foodFromRiverNum, foodAtRiverNum, foodAtRiverModNum, finalfoodAtRiverNum,
        maxWorkersAtRiverModNum;

    static inline int workersAtPlantNum, maxWorkersAtPlantNum, maxFinalWorkersAtPlantModNum;
    static inline double foodFromPlantNum, foodAtPlantNum, foodAtPlantModNum, finalfoodAtPlantNum,
        maxWorkersAtPlantModNum;

    static inline int workersAtMountNum, maxWorkersAtMountNum, maxFinalWorkersAtMountModNum;
    static inline double prodFromMountNum, prodAtMountNum, prodAtMountModNum, finalprodAtMountNum,
        maxWorkersAtMountModNum;

    static inline int workersAtDesertNum, maxWorkersAtDesertNum, maxFinalWorkersAtDesertModNum;
    static inline double cultFromDesertNum, cultAtDesertNum, cultAtDesertModNum, finalcultAtDesertNum,
        maxWorkersAtDesertModNum;

    // No rule reads these; saved games carry them.
    static inline double FoodSumNum, freePeopleSumNum;
    static inline int resetPointsNum, baseCenterWorkers;

    static bool isEast() { return terrType == Region::east; }
};
