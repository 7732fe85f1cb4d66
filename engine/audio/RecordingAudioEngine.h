// The headless sound service: plays nothing, keeps the state a real one would (music playing,
// volumes) and records every call in order so a test can assert which sound played.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <string>
#include <vector>

namespace eng {

/// One recorded call. Fields that the operation does not take keep their defaults.
struct AudioCall {
    enum class Op {
        PreloadEffect,
        PreloadMusic,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        SetEffectsVolume,
        SetMusicVolume,
    };

    Op op = Op::PlayEffect;
    std::string path;
    bool loop = false;        // PlayEffect, PlayMusic
    float pitch = 1.0f;       // PlayEffect
    float pan = 0.0f;         // PlayEffect
    float gain = 1.0f;        // PlayEffect
    float volume = 0.0f;      // Set*Volume: the value asked for, before clamping
    unsigned id = 0;          // PlayEffect: the id returned; StopEffect: the id given
    bool releaseData = false; // StopMusic

    bool operator==(const AudioCall&) const = default;
};

/// The name of an operation as written in code ("playEffect"), for readable test failures.
const char* toString(AudioCall::Op op);

/// Records calls; ids count up from 1 in the order effects were played.
class RecordingAudioEngine : public AudioEngine {
public:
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
    bool isMusicPlaying() const override { return m_musicState == MusicState::Playing; }
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return m_effectsVolume; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return m_musicVolume; }

    /// Every call since construction or the last clearCalls(), oldest first.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    /// The paths of the effects played, in order (a convenience over calls()).
    std::vector<std::string> playedEffects() const;
    /// The path of the music last started, or empty when none was or it was stopped.
    const std::string& currentMusic() const { return m_currentMusic; }
    /// Forgets the recorded calls; the state (music, volumes, next id) stays.
    void clearCalls() { m_calls.clear(); }

private:
    enum class MusicState { Stopped, Playing, Paused };

    void record(AudioCall::Op op, const std::string& path = {});

    std::vector<AudioCall> m_calls;
    std::string m_currentMusic;
    MusicState m_musicState = MusicState::Stopped;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    unsigned m_nextEffectId = 1;
};

} // namespace eng
