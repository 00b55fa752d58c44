/*
 * Brings the program from launch to the main menu. The constructor opens the stat record, notes
 * the start time and prepares the assets; drawPreloader then builds the bar and the hidden flags,
 * showProgress moves the bar, and drawFlags offers the languages. A tapped flag stores its
 * language and replaces the loading screen with the menu. The drawing methods are static and share
 * static node pointers, so the constructor must run first, and drawPreloader before showProgress
 * and drawFlags.
 */
#include "shell/preloader.h"

#include "shell/assets.h"
#include "shell/custom_dialog_window.h"
#include "shell/main.h"
#include "shell/main_menu.h"
#include "shell/stopwatch.h"
#include "ui/colors.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"
#include "village/village.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

struct Flag {
    const char* picture;
    double x;
    const char* language;
};

constexpr std::array<Flag, 4> flagTable = {{
    {"englishFlag", 157, "eu"},
    {"spanishFlag", 281, "es"},
    {"russianFlag", 409, "ru"},
    {"turkishFlag", 536, "tr"},
}};
constexpr double flagY = 193;

constexpr const char* module = "Preloader";
constexpr double fullBarScale = 189;

} // namespace

Preloader::Preloader() {
    language = "eu";
    gameVer = Main::gameVer;
    isHD = Main::isHD;
    // The record must exist before milestoneCheck(1), which writes to it in tracking mode.
    statProfileObject.emplace("stat").read();

    t1 = platform().system.now();
    milestoneCheck(1);
    back = &add<SuperSprite>();
    Stage::current().setColor(0x33A200);
    pLBackgroundPic = &back->add<SuperSprite>();
    Assets::initAssets();
    Assets::initModule(Assets::Module::preloader);
}

void Preloader::drawPreloader() {
    pLBackgroundPic->add<SuperImage>("preloaderBack", module);
    flags = &pLBackgroundPic->add<SuperSprite>();
    flags->setVisible(false);
    for (const Flag& flag : flagTable) {
        flags->add<SuperImage>(flag.picture, module, flag.x, flagY).addLink([code = flag.language] {
            language = code;
            startGame();
        });
    }
    preLoadingBar = &pLBackgroundPic->add<SuperQuad>(26, 536, 4, 49, true, 1);
    preLoadingBar->setScaleX(fullBarScale);
    loadingText = &pLBackgroundPic->add<SuperText>("", Colors::GREEN_COLOR_TITLE, 250, 547, TextStyle::Color, 340, 27);
    Assets::initModule(Assets::Module::mainMenu);
}

// A ratio of 0.5 gives a scale of 94.5, half of the full 189.
void Preloader::showProgress(double ratio) {
    preLoadingBar->setScaleX(ratio * fullBarScale);
    loadingText->setText(percentText(ratio));
}

void Preloader::drawFlags() {
    milestoneCheck(2);
    flags->setVisible(true);
    loadingText->setText("SELECT YOUR LANGUAGE");
    traceTimeSince(t1, "preloader loaded");
}

void Preloader::startGame() {
    // The bar, its text and the flags hang from this node, so showProgress and drawFlags belong
    // before this call.
    pLBackgroundPic->dispose();
    back->add<MainMenu>();
}

void Preloader::exitAndroidGameShow() {
    CustomDialogWindow* const confirmation = MainMenu::androidExitConfirmWindow;
    // A second press of the key closes the open confirmation. While no confirmation window exists,
    // the key quits directly.
    if (confirmation != nullptr && confirmation->visible())
        confirmation->hide();
    else if (confirmation != nullptr && Village::inGame)
        confirmation->show();
    else
        exitAndroidExec();
}

void Preloader::exitAndroidExec() { platform().system.quit(); }

void Preloader::milestoneCheck(int id, const std::string& description) {
    if constexpr (!trackingMode)
        return;
    // Ids 0 and 3 are not recorded, nor is 8 with a description. Id 5 sets "milestone5done"; id 0
    // only sends its message.
    const bool recorded = id == 1 || id == 2 || (id >= 4 && id <= 7) || (id == 8 && description.empty());
    if (recorded)
        statProfileObject->set("milestone" + std::to_string(id) + "done", true);
    trackMsg("Milestone " + std::to_string(id) + " " + description);
}
