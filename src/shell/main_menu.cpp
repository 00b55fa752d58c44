/*
 * Creates the game's screens in two stages and keeps them in static pointers. The constructor
 * loads the texts, starts the splash and makes the menus behind it; when the splash ends, loadMM
 * adds the main menu's own screen. villageClassesInit makes the in-game screens later, at the
 * first game start. The order in which children are added is the order in which they are stacked,
 * so moving a line can put one window under another.
 */
#include "shell/main_menu.h"

#include "engine/stage.h"
#include "events/event_manager.h"
#include "flow/create_game_menu.h"
#include "flow/credits_menu.h"
#include "flow/game_menu.h"
#include "flow/help_menu.h"
#include "flow/info_menu.h"
#include "flow/profiles_menu.h"
#include "flow/region_select_menu.h"
#include "flow/score_window.h"
#include "flow/tutorial.h"
#include "flow/victory_screen.h"
#include "platform/platform.h"
#include "research/buildings.h"
#include "research/technologies.h"
#include "shell/custom_dialog_window.h"
#include "shell/main_menu_screen.h"
#include "shell/notice_banner.h"
#include "shell/preloader.h"
#include "shell/progress_bar_window.h"
#include "shell/sound_system.h"
#include "shell/stopwatch.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/dialog_window.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "village/evolution.h"
#include "village/map_manager.h"
#include "village/village.h"

namespace {

// The layer starts hidden and covers the siblings added before it, so the place of the call in
// classesInit matters.
SuperQuad* addDimLayer(Node& layer) {
    auto& quad = layer.add<SuperQuad>(0, 0, 825, 600, false, 0.5);
    quad.setColor(Colors::BLACK_COLOR);
    quad.setVisible(false);
    return &quad;
}

template <class Window>
Window* addWindow(Node& layer, double x, double y) {
    auto& window = layer.add<Window>();
    window.moveTo(x, y);
    return &window;
}

} // namespace

MainMenu::MainMenu() {
    Stage::current().setColor(Colors::BLACK_COLOR);
    // The texts must be loaded before showSplash, because the windows made there read them in
    // their constructors.
    Strings::init(Preloader::language);
    platform().system.setLanguage(Preloader::language);
    showSplash();
}

MainMenu::~MainMenu() {
    // These tell what exists already, so the next run in the same process must not find them.
    villageInited = villageDrawed = false;
    village = nullptr;
    androidExitConfirmWindow = nullptr;
    mainMenubackground = nullptr;
}

void MainMenu::showSplash() {
    splashLogo = &add<SuperImage>("splash", "MainMenu", -1, 0, 804);
    splashLogo->setAlpha(0);
    SoundSystem::soundPlay(SoundSystem::splashSound);
    // The splash picture is added before mainCont, so the main menu covers it as soon as loadMM
    // has made it.
    classesInit();
    // The callback is kept in a member, so that splashTiming can name the same one when it removes
    // it.
    addFrameCallback(splashTiming_);
}

void MainMenu::splashTiming() {
    constexpr double step = 0.033;
    // Counts 0 to 30 add 0.033 each, 31 steps or 1.023 in sum. Counts 31 to 49 hold the picture,
    // and 50 to 70 take off 21 steps, or 0.693.
    if (splashTimer <= 30)
        splashLogo->setAlpha(splashLogo->alpha() + step);
    else if (splashTimer >= 50)
        splashLogo->setAlpha(splashLogo->alpha() - step);
    // The old count is compared and then raised, so this branch runs once, on the 71st call.
    if (splashTimer++ == 70) {
        loadMM();
        removeFrameCallback(splashTiming_);
        splashLogo->dispose();
    }
}

void MainMenu::loadMM() {
    // Added after the other menus in mainMenusCont, this screen lies above them, so it has to be
    // hidden when one of them opens. Until this line has run, show and hide have no screen to work
    // on.
    mainMenubackground = &mainMenusCont->add<MainMenuScreen>();
    SoundSystem::playMusic();
    // Once, before any game: each failed turn says so again, but the player should know before playing.
    if (platform().storage.refused())
        noticeBanner->show(Notices::storageRefused);
}

void MainMenu::classesInit() {
    const double start = platform().system.now();
    // Four layers from bottom to top: in-game screens, main menus, shared windows with their dim
    // layers, and the exit confirmation.
    mainCont = &add<SuperSprite>();
    villageMenusCont = &mainCont->add<SuperSprite>();
    mainMenusCont = &mainCont->add<SuperSprite>();
    mainMenusCont2 = &mainCont->add<SuperSprite>();
    auto& mainMenusCont3 = mainCont->add<SuperSprite>();

    creditsMenu = &mainMenusCont->add<CreditsMenu>();
    regionSelectMenu = &mainMenusCont->add<RegionSelectMenu>();
    profilesMenu = &mainMenusCont->add<ProfilesMenu>();
    createGameMenu = &mainMenusCont->add<CreateGameMenu>();

    // block comes before the dialog and the progress bar and so lies under them; pushBlock comes
    // after them and dims them too.
    block = addDimLayer(*mainMenusCont2);
    dialogWindow = &mainMenusCont2->add<DialogWindow>();
    progressBarWindow = &mainMenusCont2->add<ProgressBarWindow>();
    pushBlock = addDimLayer(*mainMenusCont2);

    androidExitConfirmWindow = &mainMenusCont3.add<CustomDialogWindow>(
        Strings::exitTitleDialogString, "\n" + Strings::exitWindowsTextDesc, Strings::tutorialYesButtonString,
        Strings::tutorialNoButtonString, Preloader::exitAndroidExec, Preloader::nothing);
    // The banner is a child of the root and is added after mainCont, so it stays above all four
    // layers.
    noticeBanner = &add<NoticeBanner>();
    traceTimeSince(start, "MainMenus clasess initialization");
}

void MainMenu::villageClassesInit() {
    // A second game start returns here and reuses the screens, since making them again would stack
    // duplicates in the containers.
    if (villageInited)
        return;
    const double start = platform().system.now();
    technologies = &villageMenusCont->add<Technologies>();
    buildings = &villageMenusCont->add<Buildings>();
    evolution = &villageMenusCont->add<Evolution>();
    helpMenu = &villageMenusCont->add<HelpMenu>();
    infoMenu = &villageMenusCont->add<InfoMenu>();
    // Last, because its two bars stay above whichever screen is open.
    village = &villageMenusCont->add<Village>();

    MapManager::init();
    Tutorial::initHints();
    EventManager::init();

    // These windows join the shared layer, not the village's, so they lie above block and above
    // every in-game screen.
    victoryScreen = addWindow<VictoryScreen>(*mainMenusCont2, 172, 10);
    scoreWindow = addWindow<ScoreWindow>(*mainMenusCont2, 277, 80);
    gameMenu = addWindow<GameMenu>(*mainMenusCont2, 296, 122);
    // Set last, because GameHost and blockScreenOFF take this flag as leave to use the in-game
    // parts.
    villageInited = true;
    traceTimeSince(start, "Village clasess initialization");
}

void MainMenu::show() { mainMenubackground->show(); }

void MainMenu::hide() { mainMenubackground->setVisible(false); }

void MainMenu::blockScreenON() { block->setVisible(true); }

void MainMenu::blockScreenOFF() {
    // The order of the test matters: before the first game start the village is not asked at all.
    if (!villageInited || !Village::isAnyBlackscrenedMenuOpened())
        block->setVisible(false);
}
