// The headless sound service: every call is kept, in order, for tests and the simulator.
#include "engine/audio/RecordingAudioEngine.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Logs each request as an AudioCall and keeps just enough state to answer queries: the current
// track, the music state, both volumes and the next effect id. Methods call record first, which
// appends an entry with default fields, and then fill in the fields their operation takes through
// the last element. Requests that change nothing are logged too, so the log shows what was asked
// while the state shows what came of it.
float clampVolume(float volume) {
    // NaN would otherwise stick and silence everything after it.
    if (std::isnan(volume)) {
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}
} // namespace

const char* toString(AudioCall::Op op) {
    switch (op) {
    case AudioCall::Op::PreloadEffect:
        return "preloadEffect";
    case AudioCall::Op::PreloadMusic:
        return "preloadMusic";
    case AudioCall::Op::UnloadEffect:
        return "unloadEffect";
    case AudioCall::Op::PlayEffect:
        return "playEffect";
    case AudioCall::Op::StopEffect:
        return "stopEffect";
    case AudioCall::Op::StopAllEffects:
        return "stopAllEffects";
    case AudioCall::Op::PauseAllEffects:
        return "pauseAllEffects";
    case AudioCall::Op::ResumeAllEffects:
        return "resumeAllEffects";
    case AudioCall::Op::PlayMusic:
        return "playMusic";
    case AudioCall::Op::StopMusic:
        return "stopMusic";
    case AudioCall::Op::PauseMusic:
        return "pauseMusic";
    case AudioCall::Op::ResumeMusic:
        return "resumeMusic";
    case AudioCall::Op::SetEffectsVolume:
        return "setEffectsVolume";
    case AudioCall::Op::SetMusicVolume:
        return "setMusicVolume";
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here.
    return "?";
}

// Appends the entry at the back, where callers rely on finding it to add their own fields.
void RecordingAudioEngine::record(AudioCall::Op op, const std::string& path) {
    AudioCall call;
    call.op = op;
    call.path = path;
    m_calls.push_back(std::move(call));
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record(AudioCall::Op::PreloadEffect, path);
}

void RecordingAudioEngine::preloadMusic(const std::string& path) {
    record(AudioCall::Op::PreloadMusic, path);
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record(AudioCall::Op::UnloadEffect, path);
}

unsigned RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                          float gain) {
    record(AudioCall::Op::PlayEffect, path);
    // This reference holds only until the next push_back, which may move the entries, so nothing
    // may be recorded before the fields are set.
    AudioCall& call = m_calls.back();
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // The first effect gets 1 and the second 2; starting from 1 keeps clear of kInvalidEffectId,
    // which is 0.
    call.id = m_nextEffectId++;
    return call.id;
}

// The id is logged as given, without checking that such an effect was ever played.
void RecordingAudioEngine::stopEffect(unsigned id) {
    record(AudioCall::Op::StopEffect);
    m_calls.back().id = id;
}

void RecordingAudioEngine::stopAllEffects() {
    record(AudioCall::Op::StopAllEffects);
}

// No playing state is kept for effects, so pausing and resuming them leaves only log entries.
void RecordingAudioEngine::pauseAllEffects() {
    record(AudioCall::Op::PauseAllEffects);
}

void RecordingAudioEngine::resumeAllEffects() {
    record(AudioCall::Op::ResumeAllEffects);
}

// Takes over from any earlier track, even a paused one, without logging a separate stop.
void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
    record(AudioCall::Op::PlayMusic, path);
    m_calls.back().loop = loop;
    m_currentMusic = path;
    m_musicState = MusicState::Playing;
}

void RecordingAudioEngine::stopMusic(bool releaseData) {
    // Recording has to come before the clear below, so that the entry names the track being
    // stopped; with no music its path is empty.
    record(AudioCall::Op::StopMusic, m_currentMusic);
    m_calls.back().releaseData = releaseData;
    m_currentMusic.clear();
    m_musicState = MusicState::Stopped;
}

void RecordingAudioEngine::pauseMusic() {
    record(AudioCall::Op::PauseMusic, m_currentMusic);
    // Only playing music can become paused. A pause after a stop leaves the state at Stopped, so a
    // later resume does not bring the music back.
    if (m_musicState == MusicState::Playing) {
        m_musicState = MusicState::Paused;
    }
}

void RecordingAudioEngine::resumeMusic() {
    record(AudioCall::Op::ResumeMusic, m_currentMusic);
    if (m_musicState == MusicState::Paused) {
        m_musicState = MusicState::Playing;
    }
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    record(AudioCall::Op::SetEffectsVolume);
    // The log keeps the raw request and the member the clamped one: asking for 1.5 logs 1.5, while
    // getEffectsVolume returns 1.
    m_calls.back().volume = volume;
    m_effectsVolume = clampVolume(volume);
}

void RecordingAudioEngine::setMusicVolume(float volume) {
    record(AudioCall::Op::SetMusicVolume);
    m_calls.back().volume = volume;
    m_musicVolume = clampVolume(volume);
}

// Filters the log into copies of the paths, so the result outlives clearCalls(). An effect played
// twice appears twice, and plays from before the last clear are absent.
std::vector<std::string> RecordingAudioEngine::playedEffects() const {
    std::vector<std::string> paths;
    for (const AudioCall& call : m_calls) {
        if (call.op == AudioCall::Op::PlayEffect) {
            paths.push_back(call.path);
        }
    }
    return paths;
}

} // namespace eng
