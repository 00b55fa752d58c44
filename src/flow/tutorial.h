#pragma once

#include <vector>

class Hint;
struct SavedArrays;

/// The pointing hints and explaining dialogs of a game's first fifteen turns, and the warning hints of every game.
/// The checks decide which hints are drawn; the group functions decide which of those the open screen lets be seen.
class Tutorial {
public:
    enum Warning { peopleWarnings = 1, threatWarning };
    enum Situation { workAreas = 2, bottomButtons, researchScreen, buildingScreen, evolutionScreen };
    enum Lesson {
        introduction = 1,
        firstGrowth,
        newWorkArea,
        firstThreat,
        summary,
        firstResearchVisit,
        firstBuildingVisit,
        firstEvolutionVisit,
        populationLimit,
    };

    /// "Add people": wood in the first turn, then wood, savanna, mount and desert.
    static inline Hint *hint01, *hint11, *hint12, *hint13, *hint25;
    /// "Free people": wood, savanna, mount and desert.
    static inline Hint *hint5, *hint6, *hint7, *hint26;
    /// The warnings: population limit, little food, hunger and high threat.
    static inline Hint *hint18, *hint17, *hint19, *hint20;
    /// The research, building, evolution, end-turn and statistics buttons.
    static inline Hint *hint2, *hint10, *hint22, *hint3, *hint28;
    /// Five technology tiles and the button that researches.
    static inline Hint *hint8, *hint14, *hint15, *hint16, *hint24, *hint9;
    /// A building tile and the button that builds.
    static inline Hint *hint21, *hint4;
    /// An evolution stage and the button that evolves.
    static inline Hint *hint27, *hint23;
    /// Every hint, in the order in which they are made and saved.
    static inline std::vector<Hint*> hintsArray;

    // Each is true once its lesson has been given in this game.
    static inline bool tutorialNewChar = false;
    static inline bool tutorialNewAction = false;
    static inline bool tutorialTreatHelp = false;
    static inline bool tutorialTurn15Help = false;
    static inline bool tutorialFirstTimeInTech = false;
    static inline bool tutorialFirstTimeInBuild = false;
    static inline bool tutorialFirstTimeInEvol = false;
    static inline bool tutorialLimit = false;

    static void initHints();
    /// In the order of `hintsArray`; known before the hints are made.
    static std::vector<int> hintIds();
    /// Places the hints for the region.
    static void updateCoord();
    static void resetAllHints();
    static void saveAllHints(SavedArrays& profileData);
    static void loadAllHints(const SavedArrays& profileData);

    /// Works in every game.
    static void warningCheck(Warning warning);
    /// These two do nothing outside the tutorial.
    static void tutorialCheck(Situation situation);
    static void checkWindow(Lesson lesson);

    static void showMainHints();
    static void hideMainHints();
    static void showMiniPanelsHints();
    static void hideMiniPanelsHints();
    static void showTopLowPanelsHints();
    static void hideTopLowPanelsHints();
    static void showTechHints();
    static void hideTechHints();
    static void showBuildHints();
    static void hideBuildHints();
    static void showEvolHints();
    static void hideEvolHints();
};
