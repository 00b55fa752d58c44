/*
 * Steps the game by frames and reads the device's music volume and list of tracks, to check the
 * fade between tracks, the track of a region, and silence in the background or with the music off.
 */
#include "shell/sound_system.h"

#include "support/game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Music : public GameTest {
protected:
    double volumeAfter(int frames) {
        game->frames(frames);
        return game->device().musicVolume;
    }
};

TEST_F(Music, AFadeTakesFiftyNineFramesAndEndsALittleSofter) {
    launch();
    SoundSystem::changeMusicEvent();
    EXPECT_DOUBLE_EQ(volumeAfter(1), 0.9);
    // From 0.9 to 0.06 in 28 frames is 0.03 a frame; the next one drops to 0 and starts the second
    // track.
    EXPECT_DOUBLE_EQ(volumeAfter(28), 0.06);
    EXPECT_EQ(game->device().tracks.size(), 1U);
    EXPECT_DOUBLE_EQ(volumeAfter(1), 0);
    EXPECT_EQ(game->device().tracks.size(), 2U);
    EXPECT_DOUBLE_EQ(volumeAfter(29), 0.87);
    EXPECT_DOUBLE_EQ(volumeAfter(100), 0.87);
}

TEST_F(Music, EachRegionHasItsTrack) {
    for (const auto& [region, track] : {std::pair{1, "musicRW"}, std::pair{2, "musicKM"}}) {
        launch();
        startGame(region);
        EXPECT_THAT(game->device().tracks, ElementsAre("musicMenu", track));
    }
}

TEST_F(Music, StaysSilentInTheBackgroundAndWhenSwitchedOffEvenWhileFading) {
    launch();
    SoundSystem::changeMusicEvent();
    game->application().applicationDeactivate();
    for (int frame = 0; frame < 70; ++frame)
        ASSERT_EQ(volumeAfter(1), 0);
    game->application().applicationActivate();
    EXPECT_EQ(volumeAfter(1), 1);

    SoundSystem::changeMusicEvent();
    SoundSystem::setMusic(false);
    // Returning to the foreground must not bring back the volume of music that is off. The 70
    // frames below outlast a fade.
    game->application().applicationActivate();
    EXPECT_EQ(volumeAfter(70), 0);
}

} // namespace
