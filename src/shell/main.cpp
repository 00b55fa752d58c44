/*
 * Measures the canvas once, derives the scale, picture set and asset folders from it, and then
 * starts the Preloader on the stage. Those values are static and other screens read them, so they
 * are set before the Preloader is made. Afterwards the class lays the stage out again when the
 * canvas or the fonts change, and flushes the profile statistics at intervals, on deactivation and
 * at the end.
 */
#include "shell/main.h"

#include "engine/frame_clock.h"
#include "engine/text_field.h"
#include "platform/platform.h"
#include "shell/game_host.h"
#include "shell/preloader.h"
#include "shell/sound_system.h"
#include "village/village.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int smallestHighResolutionSide = 1000;

} // namespace

Main::Main() : screenAtStart_(platform().canvas.size()), host_(std::make_unique<GameHost>()) {
    platform().system.keepAwake();

    // The longer side counts as the width even if the device is held upright at the start, so
    // gameScale describes the landscape screen.
    const int gameW = std::max(screenAtStart_.width, screenAtStart_.height);
    const int gameH = std::min(screenAtStart_.width, screenAtStart_.height);
    gameScale = static_cast<double>(gameH) / designHeight;
    using enum AssetSource::PictureSet;
    const auto suited = gameH >= smallestHighResolutionSide ? highResolution : standard;
    // The platform has the last word: isHD follows the set that it reports as usable, not the one
    // that suits the screen.
    isHD = platform().assets.usableSet(suited) == highResolution;
    gameVer = isHD ? "V.1.5.5HD" : "V.1.5.5SD";
    const std::string assetSet = rootAssets + (isHD ? "retina-" : "normal-");
    preloaderFolder = assetSet + "preloader";
    assetsMainFolder = assetSet + "mainmenus";
    assetsVillageFolder = assetSet + "village";
    // Centres the design: on 2400x1080 the scale is 1.8, the design is 1440 wide and x is 480.
    viewPort = {static_cast<int>((gameW - designWidth * gameScale) / 2), 0, gameW, screenAtStart_.height};

    Village::inGame = false;
    SoundSystem::init();
    stage_.root().add<Preloader>();
    // layOut scales Preloader::back, so it has to wait until the Preloader has been added.
    layOut();
}

Main::~Main() { Preloader::statProfileObject->flush(); }

void Main::frame() {
    FrameClock::tick();
    if (FrameClock::frame() % framesPerSecond == 0)
        Preloader::statProfileObject->flush();
}

void Main::canvasChanged() { layOut(); }

void Main::fontsChanged() {
    TextField::fontsChanged();
    layOut();
}

/// On the landscape screen that was measured, the game fills the height and runs on into the right-hand margin, where
/// the main menu's black bar lies, but no further. On any other screen it is fitted in whole.
void Main::layOut() {
    const PixelSize screen = platform().canvas.size();
    if (screen == screenAtStart_ && screen.width >= screen.height) {
        // On 2400x1080 this is the smaller of 2400 and 1000 * 1.8, so 1800. On 1024x768 the scale
        // is 1.28 and the screen's own 1024 is the limit.
        const int shownWidth = std::min(viewPort.width, static_cast<int>(shownRight * gameScale));
        stage_.setViewport({viewPort.x, viewPort.y, shownWidth, viewPort.height});
        Preloader::back->setScale(gameScale);
        return;
    }
    // The tighter side decides: 1080x2400 gives min(1.35, 4) = 1.35, a picture of 1080x810 and 795
    // pixels free above and below.
    const double scale =
        std::min(static_cast<double>(screen.width) / designWidth, static_cast<double>(screen.height) / designHeight);
    const auto width = static_cast<int>(std::lround(designWidth * scale));
    const auto height = static_cast<int>(std::lround(designHeight * scale));
    stage_.setViewport({(screen.width - width) / 2, (screen.height - height) / 2, width, height});
    Preloader::back->setScale(scale);
}

void Main::backKey() { Preloader::exitAndroidGameShow(); }

void Main::textEdited(const std::string& text, const std::string& composing) { stage_.textEdited(text, composing); }

void Main::applicationActivate() {
    SoundSystem::setInBackground(false);
    // Coming back to the front must not start music that the player has switched off.
    if (SoundSystem::music())
        SoundSystem::enableMusic();
}

void Main::applicationDeactivate() {
    SoundSystem::setInBackground(true);
    SoundSystem::disableMusic();
    Preloader::statProfileObject->flush();
}
