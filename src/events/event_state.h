#pragma once

/// What the events remember from turn to turn, read as members of EventManager. All but `exp` is saved with the game.
/// Lengths count event checks, not turns: a turn whose check is skipped moves none of them.
struct EventState {
    /// Checks left until the periodic event.
    static inline int turnToNextEvent = 0;
    /// Checks left of the pause that follows a raid.
    static inline int raidCD = 0;
    /// 1 after an unfavourable event, which sends the next periodic one to a gentler pool.
    static inline int wasNegative = 0;

    // Whether each is running (0 or 1), and its age.
    static inline int iceAge = 0;
    static inline int iceAgeLengthy = 0;
    static inline int dryAge = 0;
    static inline int dryAgeLengthy = 0;

    static inline int goldenAge = 0;
    /// Not-a-number until the first golden age of the run; no new game resets it.
    static inline double goldenAgeBonus = 0;

    static inline int war = 0;
    static inline int warLength = 0;
    /// The battle that closes the running war has been raised.
    static inline bool lastBattleDuringWar = false;
    /// What the war multiplies the threat by.
    static inline double riskMod = 1;

    static inline int dynLength = 0;
    static inline int dynastyNum = 0;
    static inline int dynastyType = 0;

    static inline int assimilation = 0;
    static inline int assimtoEnd = 0;
    /// The share of culture lost while refugees are assimilated.
    static inline double cultDebuff = 0;

    /// 1 once food is stored against locusts, which then never return.
    static inline int saranchaAntiMode = 0;

    // The tiers and prizes of the last raid on the enemy.
    static inline int goodRaidEnemyGoods = 0;
    static inline int goodRaidEnemyLands = 0;
    static inline int goodRaidEnemyAggr = 0;
    static inline double goodRaidLandBonus = 0;
    static inline double goodRaidRiskBonus = 0;

    /// Rungs of overpopulation passed.
    static inline int debuffPopLvlGot = 0;
    /// Always 0; saved games carry it.
    static inline int eventOnScreen = 0;

    /// Battle experience that waits for a dialog to close.
    static inline double exp = 0;
};
