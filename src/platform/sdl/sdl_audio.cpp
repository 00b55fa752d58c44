/*
 * Opens the mixer device at the first request for a sound and remembers whether that worked, so
 * that both play calls give up early where there is none. An effect is loaded once for its name
 * and kept, while music holds a single track that the next one replaces.
 */
#include "platform/sdl/sdl_audio.h"

#include <cmath>

namespace {
constexpr int sampleRate = 44100;
constexpr int samplesInBuffer = 2048;
constexpr int overlappingEffects = 16;
} // namespace

// Chunks and music have to be freed while the mixer is still open. The members' own destructors
// would run only after Mix_CloseAudio.
SdlAudio::~SdlAudio() {
    effects_.clear();
    music_.reset();
    if (deviceWorks_.value_or(false)) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

bool SdlAudio::deviceWorks() {
    if (!deviceWorks_) {
        deviceWorks_ = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesInBuffer) == 0;
        if (*deviceWorks_)
            Mix_AllocateChannels(overlappingEffects);
        else
            system_.warn(std::string("playing without sound: ") + Mix_GetError());
    }
    return *deviceWorks_;
}

template <class Sound>
Sound* SdlAudio::load(const std::string& name, Sound* (*loader)(const char*)) {
    const std::string path = programFolder_ + soundFile(name);
    Sound* const sound = loader(path.c_str());
    if (sound == nullptr)
        system_.warn("cannot play " + path + ": " + Mix_GetError());
    return sound;
}

void SdlAudio::playEffect(const std::string& name) {
    if (!deviceWorks())
        return;
    // A file that failed to load stays as an empty entry, so it is warned about once and not tried
    // again.
    const auto [effect, isNew] = effects_.try_emplace(name);
    if (isNew)
        effect->second.reset(load(name, Mix_LoadWAV));
    if (effect->second)
        Mix_PlayChannel(-1, effect->second.get(), 0);
}

void SdlAudio::playMusic(const std::string& name) {
    if (!deviceWorks())
        return;
    music_.reset(load(name, Mix_LoadMUS));
    // The volume may have been set while no music was loaded, so the stored one is applied here.
    Mix_VolumeMusic(musicVolume_);
    if (music_)
        Mix_PlayMusic(music_.get(), -1);
}

void SdlAudio::setMusicVolume(double volume) {
    musicVolume_ = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (music_)
        Mix_VolumeMusic(musicVolume_);
}
