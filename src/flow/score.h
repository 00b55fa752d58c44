#pragma once

struct Scores {
    int total = 0;
    int people = 0;
    int technologies = 0;
    int buildings = 0;
    int evolution = 0;
    int resources = 0;
    int turns = 0;
    double difficultyFactor = 1;

    bool operator==(const Scores&) const = default;
};

/// What a game is scored by.
struct Achievements {
    int region = 1;
    int difficulty = 2;
    double people = 0;
    int techLevel = 0;
    int buildingLevels = 0;
    int evolutionLevel = 1;
    /// The sum of the six lands' final yields.
    double yields = 0;
    int turn = 1;
    /// Only a win earns points for the turns it has left.
    bool won = false;
};

Scores scoresOf(const Achievements& game);
/// From 0 to 5.
int starsFor(int total, int region);
