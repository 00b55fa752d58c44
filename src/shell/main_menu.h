#pragma once

#include "ui/super_sprite.h"

class Buildings;
class CreateGameMenu;
class CreditsMenu;
class CustomDialogWindow;
class DialogWindow;
class Evolution;
class GameMenu;
class HelpMenu;
class InfoMenu;
class MainMenuScreen;
class NoticeBanner;
class ProfilesMenu;
class ProgressBarWindow;
class RegionSelectMenu;
class ScoreWindow;
class SuperQuad;
class Technologies;
class VictoryScreen;
class Village;

/// The root screen and the registry of all others. Each is made once, hidden, and lives for the whole run.
class MainMenu : public SuperSprite {
public:
    // Made with the main menu.
    static inline CreditsMenu* creditsMenu = nullptr;
    static inline RegionSelectMenu* regionSelectMenu = nullptr;
    static inline ProfilesMenu* profilesMenu = nullptr;
    static inline CreateGameMenu* createGameMenu = nullptr;
    static inline DialogWindow* dialogWindow = nullptr;
    static inline ProgressBarWindow* progressBarWindow = nullptr;
    static inline CustomDialogWindow* androidExitConfirmWindow = nullptr;
    static inline NoticeBanner* noticeBanner = nullptr;
    /// The dim layers: `pushBlock` lies under the exit confirmation, `block` under every other window.
    static inline SuperQuad* block = nullptr;
    static inline SuperQuad* pushBlock = nullptr;
    static inline SuperSprite* mainCont = nullptr;

    // Made at the first game start, by villageClassesInit.
    static inline Technologies* technologies = nullptr;
    static inline Buildings* buildings = nullptr;
    static inline Evolution* evolution = nullptr;
    static inline HelpMenu* helpMenu = nullptr;
    static inline InfoMenu* infoMenu = nullptr;
    static inline Village* village = nullptr;
    static inline VictoryScreen* victoryScreen = nullptr;
    static inline ScoreWindow* scoreWindow = nullptr;
    static inline GameMenu* gameMenu = nullptr;

    /// The in-game screens exist.
    static inline bool villageInited = false;
    /// The village's pictures are loaded.
    static inline bool villageDrawed = false;

    MainMenu();
    ~MainMenu() override;

    static void villageClassesInit();

    /// The main menu's own screen.
    static void show();
    static void hide();

    static void blockScreenON();
    /// Keeps the dim layer while a window that needs it is still open.
    static void blockScreenOFF();

private:
    void showSplash();
    void splashTiming();
    void classesInit();
    static void loadMM();

    static inline SuperSprite* villageMenusCont = nullptr;
    static inline SuperSprite* mainMenusCont = nullptr;
    static inline SuperSprite* mainMenusCont2 = nullptr;
    static inline MainMenuScreen* mainMenubackground = nullptr;

    Node* splashLogo = nullptr;
    int splashTimer = 0;
    Callback splashTiming_ = [this] { splashTiming(); };
};
