#pragma once

#include "ui/super_sprite.h"
#include "village/game_state.h"
#include "village/whole.h"

#include <string>
#include <string_view>

class MapManager;
class SuperButton;
class SuperImage;
class SuperText;
class Timer;
struct Land;

/// The game state with its economy and its turns, and the screen that shows them: the map, the panels of the work
/// areas and the two bars. The bars stay in view above the other in-game screens.
class Village : public SuperSprite, public GameState {
public:
    /// Whether `killPeoples` lowers the population too, or its caller has.
    enum LossType { lossByEvent = 1, lossByHunger = 2 };
    enum SoundMode { silently = 0, withSound = 1 };

    // The layers, bottom to top.
    static inline SuperSprite* mapCont;
    static inline MapManager* mapManager;
    static inline SuperSprite *miniPanelsCont, *interfaceCont;
    /// The region's map.
    static inline SuperImage* back0;

    static inline SuperImage *topPanel, *lowPanel;
    static inline SuperText *yearNumText, *infoDescPeople, *infoDescFood, *infoDescProduction, *infoDescCulture,
        *infoDescPower, *infoDescTurns;
    static inline SuperButton *infoopenButton, *settlementButton, *techButton, *buildButton, *evolButton,
        *helpMenuButton, *gameMenuButton, *endTurnButton;

    static inline SuperSprite *centerPanel, *woodPanel, *savannaPanel, *riverPanel, *plantPanel, *mountPanel,
        *desertPanel;
    static inline SuperText *workersAtCenterText, *workersAtWoodText, *workersAtSavannaText, *workersAtRiverText,
        *workersAtPlantText, *workersAtMountText, *workersAtDesertText;
    static inline SuperText *powerAtCenterText, *foodAtWoodText, *foodAtSavannaText, *foodAtRiverText, *foodAtPlantText,
        *prodAtMountText, *cultAtDesertText;

    // The screen: village_screen.cpp.
    Village();
    ~Village() override;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Shows the region's map and places the panels on it.
    void genereWorld();
    void clearWorld();
    /// Lays the bottom bar out for the region.
    static void buttonsConfig();
    /// Shows the panels of the lands that have a capacity.
    static void allMiniPanelsVisibilityUpdate();
    static void updateCoords(Node& node, int x, int y) { node.moveTo(x, y); }

    // Moving between the map and the other screens: navigation.cpp.
    static void openSettlementMenu();
    static void defaultMainButtons() { openSettlementMenu(); }
    void openInfoMenu();
    void openTechMenu();
    void openBuildMenu();
    void openEvolMenu();
    void openHelpMenu();
    void openGameMenu();
    static void hideAllMenus();
    static void showMap();
    static void hideMap();
    static void resetAllButtons();
    static bool isAnyMenuOpened();
    /// Whether a window that needs the dim layer is open.
    static bool isAnyBlackscrenedMenuOpened();

    // The economy: economy.cpp. Each refresh recomputes its own derived fields and rewrites the texts that show them.
    // Which ones a rule runs, and when, is part of that rule.
    static void updateAllPanels();
    static void updateAllMiniPanels();
    static void updateAllTopPanels();
    static void centerUpdate();
    /// Sends the workers for whom there is no room back to the centre. The top bar is left to the caller.
    static void landUpdate(const Land& land);
    static void woodUpdate();
    static void savannaUpdate();
    static void riverUpdate();
    static void plantUpdate();
    static void mountUpdate();
    static void desertUpdate();
    static void foodUpdate();
    static void peopleUpdate();
    static void prodUpdate();
    static void cultUpdate();
    /// The strength and the threat.
    static void powerUpdate();
    /// The figures on the map.
    static void checkAllWorkers();
    /// Raises ("+") or lowers ("-") the multiplier of "Power" by a share. Refreshes nothing.
    static void changeModRes(std::string_view resource, std::string_view operation, double value);

    /// A quantity as the player reads it, such as "2.5", "1.2K" or "37M".
    static std::string KCheck(double number, int fixLeng = 1);

    // Moving people: workers.cpp.
    /// Takes people from the centre, then from the lands, and refreshes everything. The count's sign is ignored.
    static void killPeoples(int count, LossType type);
    /// These two leave the population as it is.
    static void addPeopleAtCenterFunction(int count, SoundMode soundMode);
    static void RemovePeopleFromCenterFunction(int count, SoundMode soundMode);
    void addAtWoodFunction();
    void addAtSavannaFunction();
    void addAtRiverFunction();
    void addAtPlantFunction();
    void addAtMountFunction();
    void addAtDesertFunction();
    void removeFromWoodFunction();
    void removeFromSavannaFunction();
    void removeFromRiverFunction();
    void removeFromPlantFunction();
    void removeFromMountFunction();
    void removeFromDesertFunction();

    // The end of a turn: turn.cpp.
    /// Starts the short wait after which the turn ends.
    void endTurnFunction();
    /// Stops a running wait, so that its turn never ends, and gives the button back.
    static void cancelEndTurn();
    void nextTurn();
    /// Gives both random streams a new state from the device's own random source.
    static void drawSeeds();
    /// Grows or starves the population.
    static void peopleCheck();
    /// Makes the buttons of the screens that have something to buy blink.
    static void checkAnyAvailAction();

    // The calendars: calendar.cpp.
    /// Africa's: thousands of years BC up to turn 100, then years BC, then years AD.
    static double getYearByTurnNum(int turn);
    /// The East's: years BC.
    static double getYearByTurnNum2(int turn);
    /// The words that follow the current year. They hold a line break.
    static const std::string& yearSuffix();
    static void yearUpdate();
    static void turnUpdate();

private:
    void makePanels();
    void makeTopBar();
    void makeBottomBar();
    void endTurnTimeFunc();

    static inline Timer* endTurnTimer;
};
