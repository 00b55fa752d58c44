#pragma once

#include "platform/audio.h"
#include "platform/sdl/sdl_handles.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

/// Plays the Ogg files beside the program. The device is opened for the first sound; without one there is silence.
class SdlAudio : public Audio {
public:
    SdlAudio(std::string programFolder, System& system) : programFolder_(std::move(programFolder)), system_(system) {}
    ~SdlAudio() override;

    void playEffect(const std::string& name) override;
    void playMusic(const std::string& name) override;
    void setMusicVolume(double volume) override;

private:
    bool deviceWorks();
    template <class Sound>
    Sound* load(const std::string& name, Sound* (*loader)(const char*));

    std::string programFolder_;
    System& system_;
    std::optional<bool> deviceWorks_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    int musicVolume_ = MIX_MAX_VOLUME;
};
