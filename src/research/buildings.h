#pragma once

#include "research/build.h"

#include <vector>

class MapObject;
class SuperButton;
class SuperQuad;

/// The building screen, the registry of the building slots, and the construction clouds.
class Buildings : public SuperSprite {
public:
    static constexpr int slotCount = 12;

    static inline Build *build1, *build2, *build3, *build4, *build5, *build6, *build7, *build8, *build9, *build10,
        *build11, *build12;
    /// The same slots, in the order of their ids.
    static inline std::vector<Build*> buildsArray;
    static inline Build *selectedBuild, *prevBuild;

    /// The layers, bottom to top.
    static inline SuperSprite *backCont, *buildsCont, *statsCont;
    static inline SuperImage* back0;
    static inline SuperText *buildPointsDescText, *buildPointsText;
    /// An invisible area that explains the counter when tapped.
    static inline SuperQuad* buildPointsCheckBox;
    static inline SuperText *buildAddonTextTitle, *buildAddonTextDesc, *buildAddonTextReq;
    static inline SuperButton *closeButton, *buildButton;
    /// The green frames of the East and of Africa.
    static inline SuperImage *selectedBuildSmall, *selectedBuildBig;

    Buildings();

    static void resetAllBuilds();
    static void genereAllBuilds();
    /// Brings every slot's price and texts up to date.
    static void updateAllBuildings();
    static void updateGraphAllBuilds();
    static void saveAllBuilds(SavedArrays& profileData);
    static void loadAllBuilds(const SavedArrays& profileData);

    /// Whether something can be built.
    static bool checkAvailAction();
    /// The sum of all levels.
    static int getBuildedCount();
    /// Buys the next level of the selected building, if it is available, and returns to the map.
    void build();

    /// Shows up to three clouds, each at its offset from the building, for a second. They replace any still showing.
    static void showClouds(const MapObject& building, const std::vector<Point>& offsets);
    /// Takes the clouds away at once, as when a game is left or restarted.
    static void removeClouds();

    /// Lays the tiles out for the current region.
    void genereBuilds();
    /// Prepares an opening: a fresh counter, no selection.
    void updateAll();
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void closeBuilds();
    void acceptBuilds() { build(); }

    static void buildPointsUpdate();
    static void resetToolTips();
    static TooltipFields tooltipFields() { return {buildAddonTextTitle, buildAddonTextDesc, buildAddonTextReq}; }

private:
    static void initBuilds();
    static void hideSelectionFrames();
    static void cloudDisable();

    /// Frames since the clouds were shown.
    static inline int cloudCounter = 0;
};
