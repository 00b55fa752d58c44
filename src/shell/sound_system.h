#pragma once

/// The effects, the music and their two switches, which are on at every launch.
class SoundSystem {
public:
    enum Effect { soundClick1 = 1, soundClick2 = 2, building = 3, cheering = 4, splashSound = 5 };

    static void init();

    static bool sounds() { return soundStatus; }
    static void setSounds(bool on) { soundStatus = on; }
    static bool music() { return musicStatus; }
    static void setMusic(bool on);

    static void soundPlay(Effect effect);
    static void playSound1() { soundPlay(soundClick1); }

    static void playMusic();
    static void enableMusic();
    static void disableMusic();
    /// Fades out, switches to the track of the screen shown by then, and fades in.
    static void changeMusicEvent();

    /// The music is silent for as long as the application is in the background.
    static void setInBackground(bool background) { inBackground = background; }

private:
    static void changeMusic();
    static void setVolume(double volume);

    static inline bool soundStatus = true;
    static inline bool musicStatus = true;
    static inline bool inBackground = false;
    /// Frames left of the fade-out, and frames done of the fade-in.
    static inline int musicCounter = 0;
    static inline int musicCounter2 = 0;
};
