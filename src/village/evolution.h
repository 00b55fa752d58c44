#pragma once

#include "village/human.h"

#include <vector>

class SuperButton;
class SuperQuad;

/// The evolution screen and the registry of the five stages. Only Africa evolves; the East begins with all taken.
class Evolution : public SuperSprite {
public:
    static constexpr int stageCount = 5;
    static constexpr const char* atlas = "OtherMenu1Atlas";

    static inline Human *human1, *human2, *human3, *human4, *human5;
    /// The same cards, in the order of their ids.
    static inline std::vector<Human*> humansArray;
    static inline Human *selectedHuman, *prevHuman;

    /// The topmost layer.
    static inline SuperSprite* statsCont;
    static inline SuperText *humanEvolDescText, *humanPointsTitleText, *humanNextLevelText, *humanPointsDescText;
    static inline SuperText *humanAddonTextTitle, *humanAddonTextDesc, *humanAddonTextReq;
    static inline SuperButton *closeButton, *evolButton;
    static inline SuperQuad* humanPointsCheckBox;
    static inline Node* selectionFrame;

    Evolution();

    /// An id that no stage has gives the last stage.
    static Human& getHumanByID(int id);
    static void resetAllHumans();
    static void setBestEvolution();
    static void updateGraphAllHumans();
    static void saveAllHumans(SavedArrays& profileData);
    static void loadAllEvols(const SavedArrays& profileData);

    /// Whether a stage can be taken.
    static bool checkAvailAction();
    /// Takes the selected stage, if it can be taken.
    static void evol();

    /// Prepares an opening: fresh counters, no selection.
    void updateAll();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void closeEvol();
    void acceptEvol() { evol(); }

    static void evolPointsUpdate();
    static void resetToolTips();
    static TooltipFields tooltipFields() { return {humanAddonTextTitle, humanAddonTextDesc, humanAddonTextReq}; }

private:
    void makeCards();
    void makeBottomPanel();
};
