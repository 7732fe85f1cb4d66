// The sound service: short effects addressed by file path and one looped music track. The host
// installs a real implementation; headless the recording one stands in.
#pragma once

#include <memory>
#include <string>

namespace eng {

/// Plays effects and music. Paths are resource paths as the game names them ("sound/hit09.wav");
/// a missing or unreadable file is the implementation's concern and never an error for the caller.
/// Volumes and gains are 0..1, pan is -1 (left) .. 1 (right), pitch 1 is the recorded speed.
class AudioEngine {
public:
    /// Id returned when an effect could not be started; no real effect ever has it.
    static constexpr unsigned kInvalidEffectId = 0;

    virtual ~AudioEngine() = default;

    /// The current instance; never null (the recording implementation until a host installs one).
    static AudioEngine* getInstance();
    /// Replaces the current instance; null puts a fresh recording implementation back.
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    /// Loads an effect ahead of its first play so that playing it does not stall a frame.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Loads a music track ahead of its first play.
    virtual void preloadMusic(const std::string& path) = 0;
    /// Frees a preloaded effect; an effect still playing stops first.
    virtual void unloadEffect(const std::string& path) = 0;

    /// Starts an effect and returns its id (never kInvalidEffectId when it started).
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    /// Stops the effect with this id; an unknown or finished id is ignored.
    virtual void stopEffect(unsigned id) = 0;
    /// Stops every effect.
    virtual void stopAllEffects() = 0;
    /// Pauses every playing effect (the app went to the background).
    virtual void pauseAllEffects() = 0;
    /// Resumes the effects paused by pauseAllEffects.
    virtual void resumeAllEffects() = 0;

    /// Starts a music track, replacing any music playing.
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    /// Stops the music; with releaseData the track's loaded data is freed as well.
    virtual void stopMusic(bool releaseData = false) = 0;
    /// Pauses the music where it is.
    virtual void pauseMusic() = 0;
    /// Resumes paused music; nothing when no music was paused.
    virtual void resumeMusic() = 0;
    /// True while a music track is started and neither stopped nor paused.
    virtual bool isMusicPlaying() const = 0;

    /// Sets the volume of every effect, clamped to 0..1.
    virtual void setEffectsVolume(float volume) = 0;
    /// The effects volume, 0..1.
    virtual float getEffectsVolume() const = 0;
    /// Sets the music volume, clamped to 0..1.
    virtual void setMusicVolume(float volume) = 0;
    /// The music volume, 0..1.
    virtual float getMusicVolume() const = 0;
};

} // namespace eng
