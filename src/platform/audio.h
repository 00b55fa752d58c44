#pragma once

#include <string>

/// From the program's folder.
inline std::string soundFile(const std::string& name) { return "ast/sounds/" + name + ".ogg"; }

/// Sounds are named as for `soundFile`. A device without sound does nothing.
class Audio {
public:
    virtual ~Audio() = default;

    /// Effects overlap, and ignore the music's volume.
    virtual void playEffect(const std::string& name) = 0;
    /// Replaces the playing track and loops without end.
    virtual void playMusic(const std::string& name) = 0;
    /// From 0 to 1; it lasts from one track to the next.
    virtual void setMusicVolume(double volume) = 0;
};
