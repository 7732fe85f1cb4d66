// Sound calls handed to the page's Web Audio player by full path.
#include "hosts/web/WebAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "hosts/web/WebBrowser.h"

#include <algorithm>

namespace web {

// Turns a sound name into the full path the page needs, or an empty string that callers take as
// "play nothing". The file check runs again on each call, even for a name that failed before.
std::string WebAudioEngine::locate(const std::string& path) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!path.empty() && files->isFileExist(path)) {
        return files->fullPathForFilename(path);
    }
    // insert() reports true only the first time a name goes in, so a missing sound asked for on
    // every frame still gives a single log line.
    if (m_missing.insert(path).second) {
        eng::log("WebAudioEngine: sound \"%s\" not found, it plays nothing", path.c_str());
    }
    return {};
}

void WebAudioEngine::preloadEffect(const std::string& path) {
    if (const std::string full = locate(path); !full.empty()) {
        browserAudioPreload(full.c_str());
    }
}

void WebAudioEngine::preloadMusic(const std::string& path) {
    preloadEffect(path);
}

void WebAudioEngine::unloadEffect(const std::string& path) {
    // The page keeps decoded sounds for the whole visit; they are small and the game unloads none it
    // plays again.
    (void)path;
}

// The id is taken only once the file is found, so a failed play uses up no number. Out-of-range
// values are corrected here: a pitch of 0 or less becomes 1, a pan of -3 becomes -1, a gain of 2
// becomes 1.
unsigned WebAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    const std::string full = locate(path);
    if (full.empty()) {
        return kInvalidEffectId;
    }
    const unsigned id = m_nextId++;
    browserAudioPlayEffect(id, full.c_str(), loop ? 1 : 0, pitch > 0.0f ? pitch : 1.0f,
                           std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
    return id;
}

// A play that found no file handed back kInvalidEffectId; stopping that id must not reach the
// page.
void WebAudioEngine::stopEffect(unsigned id) {
    if (id != kInvalidEffectId) {
        browserAudioStopEffect(id);
    }
}

void WebAudioEngine::stopAllEffects() {
    browserAudioStopEffect(0);
}

void WebAudioEngine::pauseAllEffects() {
    browserAudioPauseEffects(1);
}

void WebAudioEngine::resumeAllEffects() {
    browserAudioPauseEffects(0);
}

// When the file is missing, the track already playing goes on and both flags stay as they were. A
// track started while the music was paused counts as playing again.
void WebAudioEngine::playMusic(const std::string& path, bool loop) {
    const std::string full = locate(path);
    if (full.empty()) {
        return;
    }
    browserAudioPlayMusic(full.c_str(), loop ? 1 : 0);
    m_musicStarted = true;
    m_musicPaused = false;
}

void WebAudioEngine::stopMusic(bool releaseData) {
    (void)releaseData;
    browserAudioStopMusic();
    m_musicStarted = false;
    m_musicPaused = false;
}

// The flags let through only a real change, so repeated pauses send the page one call, and pausing
// before any music was started sends none.
void WebAudioEngine::pauseMusic() {
    if (m_musicStarted && !m_musicPaused) {
        browserAudioPauseMusic(1);
        m_musicPaused = true;
    }
}

void WebAudioEngine::resumeMusic() {
    if (m_musicStarted && m_musicPaused) {
        browserAudioPauseMusic(0);
        m_musicPaused = false;
    }
}

// The clamped value is what is stored, so the getter returns exactly the volume the page was
// given.
void WebAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    browserAudioVolume(0, m_effectsVolume);
}

void WebAudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    browserAudioVolume(1, m_musicVolume);
}

} // namespace web
