/*
 * Plays effects and music through the platform's audio and fades between tracks. Volume changes
 * pass through setVolume, which turns them into silence while the music is switched off or the
 * application is in the background. A change of track is a frame callback on MainMenu::mainCont
 * driven by two counters, so mainCont must exist by then.
 */
#include "shell/sound_system.h"

#include "platform/platform.h"
#include "shell/main_menu.h"
#include "shell/preloader.h"
#include "village/village.h"

#include <array>

namespace {

constexpr std::array<const char*, 5> effectNames = {"soundClick1", "soundClick2", "building", "cheering",
                                                    "splashSound"};
constexpr const char* musicMenu = "musicMenu";

constexpr int fadeFrames = 30;
constexpr int fadingIn = fadeFrames + 1;
constexpr double volumeStep = 0.03;

const char* trackOfShownScreen() {
    if (MainMenu::village == nullptr || !MainMenu::village->visible())
        return musicMenu;
    return Village::terrType == 1 ? "musicRW" : "musicKM";
}

} // namespace

void SoundSystem::init() {
    soundStatus = musicStatus = true;
    inBackground = false;
    musicCounter = musicCounter2 = 0;
}

void SoundSystem::setMusic(bool on) {
    // Set before the calls below, since setVolume reads it.
    musicStatus = on;
    if (on)
        enableMusic();
    else
        disableMusic();
}

void SoundSystem::soundPlay(Effect effect) {
    // Effects count from 1, the array from 0.
    if (soundStatus)
        platform().audio.playEffect(effectNames.at(effect - 1));
}

void SoundSystem::playMusic() { platform().audio.playMusic(musicMenu); }

void SoundSystem::enableMusic() {
    Preloader::milestoneCheck(0, "Music on.");
    setVolume(1);
}

void SoundSystem::disableMusic() {
    Preloader::milestoneCheck(0, "Music off.");
    setVolume(0);
}

void SoundSystem::setVolume(double volume) {
    platform().audio.setMusicVolume(musicStatus && !inBackground ? volume : 0);
}

void SoundSystem::changeMusicEvent() {
    musicCounter = musicCounter2 = fadeFrames;
    MainMenu::mainCont->addFrameCallback(changeMusic);
}

// The volume falls from 0.9 to 0.03 in 30 frames. The frame that brings the counter to 0 also
// starts the new track, marks the fade-in with 31 and sets volume 0; 29 more frames raise it to
// 0.87, and the callback is removed.
void SoundSystem::changeMusic() {
    if (musicCounter != fadingIn)
        setVolume(musicCounter-- * volumeStep);
    if (musicCounter == 0) {
        platform().audio.playMusic(trackOfShownScreen());
        musicCounter2 = 0;
        musicCounter = fadingIn;
    }
    if (musicCounter != fadingIn)
        return;
    setVolume(musicCounter2++ * volumeStep);
    if (musicCounter2 == fadeFrames) {
        musicCounter = musicCounter2 = 0;
        MainMenu::mainCont->removeFrameCallback(changeMusic);
    }
}
