// The game's sound in the browser: effects and one music track on Web Audio (page/verdania.js), which
// may only start once the player has touched the page.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <set>
#include <string>

namespace web {

/// AudioEngine on the page's Web Audio player. Files are fetched and decoded by the browser; calls
/// made before the first touch are kept (the music starts with that touch, effects are dropped). Pitch
/// plays the effect faster or slower, as the desktop's resampled copies do. A file the page does not
/// have plays nothing and is logged once.
class WebAudioEngine final : public eng::AudioEngine {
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
    bool isMusicPlaying() const override { return m_musicStarted && !m_musicPaused; }
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return m_effectsVolume; }
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return m_musicVolume; }

private:
    std::string locate(const std::string& path);

    std::set<std::string> m_missing;
    unsigned m_nextId = 1;
    bool m_musicStarted = false;
    bool m_musicPaused = false;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
};

} // namespace web
