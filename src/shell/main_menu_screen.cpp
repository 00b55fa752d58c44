/*
 * Builds the main menu's picture from back to front, with its drifting clouds, two sound switches,
 * buttons and links. The frame callback moves the clouds, while the switches change SoundSystem
 * and then redraw themselves from it, so this screen keeps no setting of its own. The buttons hide
 * this screen and show another through the MainMenu registry.
 */
#include "shell/main_menu_screen.h"

#include "flow/credits_menu.h"
#include "flow/profiles_menu.h"
#include "flow/promo_panel.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "shell/sound_system.h"
#include "text/strings.h"
#include "ui/colors.h"
#include "ui/super_button.h"
#include "ui/super_image.h"
#include "ui/super_quad.h"
#include "ui/super_text.h"

namespace {

constexpr const char* atlas = "MainMenu";

struct LanguagePictures {
    const char* logo;
    const char* otherGame;
};

// Any language other than "ru" and "tr" gets the last pair, so an added language works without a
// picture of its own.
LanguagePictures picturesOfLanguage() {
    if (Preloader::language == "ru")
        return {"KMLogoRuBig", "promo5"};
    if (Preloader::language == "tr")
        return {"KMLogoTrBig", "promo6"};
    return {"KMLogoEuBig", "promo4"};
}

} // namespace

MainMenuScreen::MainMenuScreen() {
    graphicInit();
    // cloudMoving touches all seven clouds in each call, so it is registered only after
    // graphicInit has made them.
    addFrameCallback([this] { clouds_.cloudMoving(); });
}

void MainMenuScreen::graphicInit() {
    addLandscape();
    add<SuperImage>("mainMenuPanel", atlas, 598, 226);
    add<SuperImage>(picturesOfLanguage().logo, atlas, 130, 14);

    musicCont = addSwitch("mainMenuMusic", {700, 10}, [this] { musicSwitch(); });
    soundCont = addSwitch("mainMenuSound", {750, 10}, [this] { soundSwitch(); });
    // A new switch has both of its pictures visible, and this call leaves the one that fits the
    // setting.
    soundGraphCheck();

    add<SuperText>(Strings::copyrightString, Colors::BLACK_COLOR, 8, 580, TextStyle::Main, 580, 18,
                   TextOptions{.centred = false});
    add<SuperText>(Preloader::gameVer, Colors::BLACK_COLOR, 710, 580, TextStyle::Main, 86, 18);
    addButtons();
    addLinks();

    // These two bars come last, to cover clouds beyond the design's edges. The left one reaches
    // from -199 to 1 and the right one from 800 to 1000, which is Main::shownRight.
    for (const double x : {-199, 800})
        add<SuperQuad>(x, 0, 200, 600, false, 1).setColor(Colors::BLACK_COLOR);
}

void MainMenuScreen::addLandscape() {
    add<SuperImage>("mainMenuBack2", atlas);
    // Cloud 1 must be made before cloud 3, which takes its starting x from it. These five go
    // behind the land picture that follows.
    clouds_.addTo(*this, {7, 6, 5, 2, 1});
    add<SuperImage>("mainMenuBack1", atlas, -1, 174);
    add<SuperImage>("ostraLogo", atlas, 10, 10).addLink(PromoPanel::MMostrakaiLink);
    // Added after the land, so that the cloud passes over it, but before the house, which hides
    // it.
    clouds_.addTo(*this, {3});
    add<SuperImage>("mainMenuHouse", atlas, 0, 280);
    clouds_.addTo(*this, {4});
}

MainMenuScreen::Switch MainMenuScreen::addSwitch(const std::string& name, Point place, Callback flip) {
    auto& container = add<SuperSprite>(place.x, place.y);
    container.addEvent(std::move(flip));
    container.setUseHandCursor(true);
    // The pictures belong to the container; the Switch only points to them, so it must not outlive
    // this screen.
    return {&container.add<SuperImage>(name + "On", atlas), &container.add<SuperImage>(name + "Off", atlas)};
}

void MainMenuScreen::addButtons() {
    constexpr double x = 652;
    add<SuperButton>(Strings::playButtonString, x, 258, gotoProfiles);
    add<SuperButton>(Strings::creditsButtonString, x, 313, gotoCreditsWindow);
    add<SuperButton>(Strings::promo999, x, 367, PromoPanel::MMostrakaiLink);
    add<SuperButton>(Strings::mmButton3, x, 421, PromoPanel::MMhelpLink);
}

void MainMenuScreen::addLinks() {
    add<SuperText>(Strings::mmJoinUs, Colors::YELLOW_COLOR_TITLE, 605, 482, TextStyle::MiddleColor, 176, 26);
    add<SuperImage>("fbIcon2", atlas, 620, 514).addLink(PromoPanel::MMfacebookLink);
    add<SuperImage>("twitterIcon2", atlas, 672, 514).addLink(PromoPanel::MMtwitterLink);
    add<SuperImage>("vkIcon2", atlas, 724, 514).addLink(PromoPanel::MMvkontakteLink);

    // In Russian without HD the picture moves from x 462 to 282; otherwise it stays at 462.
    const double nudge = Preloader::language == "ru" && !Preloader::isHD ? -180 : 0;
    add<SuperImage>(picturesOfLanguage().otherGame, atlas, 462 + nudge, 492).addLink(PromoPanel::MMSLLink);
}

void MainMenuScreen::show() {
    // The settings are shared and may have changed while this screen was hidden, so the switches
    // are read again before it appears.
    soundGraphCheck();
    setVisible(true);
}

void MainMenuScreen::Switch::show(bool state) const {
    on->setVisible(state);
    off->setVisible(!state);
}

void MainMenuScreen::soundGraphCheck() const {
    soundCont.show(SoundSystem::sounds());
    musicCont.show(SoundSystem::music());
}

void MainMenuScreen::soundSwitch() const {
    // The click is requested while the old setting still holds, so switching the sounds off does
    // not silence its own click.
    SoundSystem::soundPlay(SoundSystem::soundClick2);
    SoundSystem::setSounds(!SoundSystem::sounds());
    soundGraphCheck();
}

void MainMenuScreen::musicSwitch() const {
    SoundSystem::soundPlay(SoundSystem::soundClick2);
    // SoundSystem holds the state, and soundGraphCheck reads it back instead of assuming that the
    // flip took effect.
    SoundSystem::setMusic(!SoundSystem::music());
    soundGraphCheck();
}

void MainMenuScreen::gotoProfiles() {
    // This screen lies above the profiles menu and would cover it if it stayed visible.
    MainMenu::hide();
    MainMenu::profilesMenu->show();
    Preloader::jsZentsend("Play");
}

void MainMenuScreen::gotoCreditsWindow() {
    MainMenu::creditsMenu->show();
    MainMenu::hide();
}
