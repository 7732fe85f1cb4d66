// The game's sound through SDL2_mixer: effects on mixing channels, one music track, and slowed copies
// of effects for the pitched plays.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace desktop {

/// AudioEngine on SDL2_mixer. The mixer has no pitch control, so a pitched play uses a copy of the
/// effect resampled to sound at that pitch (longer and lower); copies are made once per effect and
/// pitch, and those for kPreparedPitches already at preload. A missing or unreadable file plays
/// nothing and is logged once. Without an audio device every call is accepted and nothing sounds.
class SdlAudioEngine final : public eng::AudioEngine {
public:
    /// Pitches whose copies preloadEffect makes ahead of the first play: the game slows some effects
    /// to 0.6.
    static constexpr float kPreparedPitches[] = {0.6f};
    /// Mixing channels: effects started beyond this many at once are dropped.
    static constexpr int kChannels = 32;

    /// Opens the audio device (SDL's audio subsystem must be initialised); a failure is logged.
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    /// True when the audio device is open.
    bool isOpen() const { return m_open; }

    void preloadEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool releaseData = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return m_effectsVolume; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return m_musicVolume; }

    /// The loaded sound of an effect at a pitch (the slowed copy for a pitch other than 1), or null
    /// when it is not loaded at that pitch.
    const Mix_Chunk* loadedChunk(const std::string& path, float pitch) const;
    /// True while the effect with this id is sounding (not finished, stopped or replaced).
    bool isEffectPlaying(unsigned id) const;

private:
    struct Effect {
        Mix_Chunk* original = nullptr;
        std::map<int, Mix_Chunk*> pitched; // by pitch in hundredths
    };
    struct Channel {
        unsigned id = kInvalidEffectId;
        float gain = 1.0f;
        const Mix_Chunk* chunk = nullptr;
    };

    Effect* loadEffect(const std::string& path);
    Mix_Chunk* chunkAt(Effect& effect, float pitch);
    Mix_Chunk* resampled(const Mix_Chunk& original, float pitch) const;
    Mix_Music* loadMusic(const std::string& path);
    std::string locate(const std::string& path, const char* what);
    void applyChannelVolume(int channel);
    void freeMusic(const std::string& path);

    bool m_open = false;
    int m_frequency = 0;
    uint16_t m_format = 0;
    int m_channelsPerFrame = 0;
    std::map<std::string, Effect> m_effects;
    std::map<std::string, Mix_Music*> m_music;
    std::set<std::string> m_missing;
    std::vector<Channel> m_channels;
    unsigned m_nextId = 1;
    std::string m_musicPath;
    bool m_musicStarted = false;
    bool m_musicPaused = false;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
};

} // namespace desktop
