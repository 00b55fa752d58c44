#pragma once

#include "research/tech.h"

#include <vector>

class SuperButton;
class SuperQuad;

/// The research screen, the registry of the technology slots, and the turning of culture into technology points.
class Technologies : public SuperSprite {
public:
    static constexpr int slotCount = 32;

    static inline Tech *tech1, *tech2, *tech3, *tech4, *tech5, *tech6, *tech7, *tech8, *tech9, *tech10, *tech11,
        *tech12, *tech13, *tech14, *tech15, *tech16, *tech17, *tech18, *tech19, *tech20, *tech21, *tech22, *tech23,
        *tech24, *tech25, *tech26, *tech27, *tech28, *tech29, *tech30, *tech31, *tech32;
    /// The same slots, in the order of their ids.
    static inline std::vector<Tech*> techesArray;
    static inline Tech *selectedTech, *prevTech;

    /// The layers, bottom to top.
    static inline SuperSprite *backCont, *techesCont, *statsCont;
    static inline SuperImage* back0;
    static inline SuperText *culturePointsDescText, *culturePointsText, *techPointsDescText, *techPointsText;
    static inline SuperText *era1Text, *era2Text, *era3Text;
    /// Invisible areas that explain the eras and the counters when tapped.
    static inline SuperQuad *era1CheckBox, *era2CheckBox, *era3CheckBox, *techPointsCheckBox;
    static inline SuperText *techAddonTextTitle, *techAddonTextDesc, *techAddonTextReq;
    static inline SuperButton *closeButton, *researchButton;
    /// The green frames.
    static inline SuperImage *selectedTechSmall, *selectedTechBig;

    Technologies();

    /// An id that no slot has gives the last slot.
    static Tech& getTechbyId(int id);
    /// Every tribe knows its first technology.
    static void setNewGameTeches();
    static void resetAllTeches();
    static void genereAllTeches();
    static void updateGraphAllTeches();
    static void saveAllTeches(SavedArrays& profileData);
    static void loadAllTeches(const SavedArrays& profileData);

    /// The culture that leads from the current technology level to the next.
    static int getReqPointsByTechLevel();
    /// Turns each full threshold of culture into a level and a technology point.
    static void checkTeches();
    /// Whether something can be researched.
    static bool checkAvailAction();
    /// Buys the selected technology, if it is available.
    void research();

    /// Lays the screen out for the current region.
    void genereTeches();
    /// Prepares an opening: fresh counters, no selection.
    void updateAll();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void closeTeches();
    void acceptTeches() { research(); }

    static void techPointsUpdate();
    static void resetToolTips();
    static TooltipFields tooltipFields() { return {techAddonTextTitle, techAddonTextDesc, techAddonTextReq}; }
    static void hideSelectionFrames();

private:
    static void initTeches();
};
