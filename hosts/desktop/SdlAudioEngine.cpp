// Effects and music through SDL2_mixer.
#include "hosts/desktop/SdlAudioEngine.h"

#include "engine/base/Log.h"
#include "hosts/desktop/ResourceFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace desktop {

namespace {
// Plays sound effects and music through SDL2_mixer, keeping loaded files under the path the caller
// gave. An effect goes from loadEffect through chunkAt, which finds or makes a copy at the wanted
// pitch, to a free mixer channel described by the slot of the same index in m_channels. Music has
// one current track, followed by m_musicStarted and m_musicPaused. m_open is set only once the
// device has opened, and the loaders return null without it, so the game runs on in silence.
constexpr int kOutputRate = 44100;
constexpr int kBufferFrames = 1024;
// Pitches are kept in hundredths: 0.6 and 0.600001 are the same copy.
constexpr int kMinPitchKey = 25;
constexpr int kMaxPitchKey = 400;

int pitchKey(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        return 100;
    }
    return std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), kMinPitchKey, kMaxPitchKey);
}

// A non-finite volume becomes silence rather than full loudness.
float clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
} // namespace

SdlAudioEngine::SdlAudioEngine() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::log("SdlAudioEngine: no audio (%s), the game stays silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        eng::log("SdlAudioEngine: the audio device did not open (%s), the game stays silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may run at another rate or channel count than asked for; resampled needs the real
    // values.
    Mix_QuerySpec(&m_frequency, &m_format, &m_channelsPerFrame);
    Mix_AllocateChannels(kChannels);
    // One slot per mixer channel, made before the volume calls below because setEffectsVolume
    // reads every slot.
    m_channels.resize(kChannels);
    m_open = true;
    setEffectsVolume(1.0f);
    setMusicVolume(1.0f);
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!m_open) {
        return;
    }
    // Playback stops first, then chunks and music are freed, and only then does the mixer close:
    // it must not be reading samples that are being freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, effect] : m_effects) {
        for (auto& [key, chunk] : effect.pitched) {
            Mix_FreeChunk(chunk);
        }
        Mix_FreeChunk(effect.original);
    }
    for (auto& [path, music] : m_music) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Paths in m_missing return at once, without a disk lookup or another log line. The loaders also
// add files that exist but can't be decoded.
std::string SdlAudioEngine::locate(const std::string& path, const char* what) {
    if (m_missing.count(path) != 0) {
        return {};
    }
    const std::string full = existingResourceFile(path);
    if (full.empty()) {
        // The game asks for the same sound many times a second: one line is enough.
        eng::log("SdlAudioEngine: %s \"%s\" not found, it stays silent", what, path.c_str());
        m_missing.insert(path);
    }
    return full;
}

// The pointer leads into m_effects, so it must not be used after unloadEffect has erased that
// path.
SdlAudioEngine::Effect* SdlAudioEngine::loadEffect(const std::string& path) {
    if (!m_open) {
        return nullptr;
    }
    if (auto it = m_effects.find(path); it != m_effects.end()) {
        return &it->second;
    }
    const std::string full = locate(path, "sound");
    if (full.empty()) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (chunk == nullptr) {
        eng::log("SdlAudioEngine: %s: not a readable sound (%s), it stays silent", full.c_str(), Mix_GetError());
        m_missing.insert(path);
        return nullptr;
    }
    Effect& effect = m_effects[path];
    effect.original = chunk;
    return &effect;
}

Mix_Chunk* SdlAudioEngine::resampled(const Mix_Chunk& original, float pitch) const {
    // Played back at the device rate, samples taken as if recorded at rate × pitch sound at that
    // pitch; converting from that rate to the device rate makes the longer, lower copy.
    const int sourceRate = static_cast<int>(std::lround(static_cast<double>(m_frequency) * pitch));
    SDL_AudioCVT cvt;
    // Zero means no conversion is needed and a negative value means failure; null makes chunkAt
    // fall back to the original in both cases.
    if (SDL_BuildAudioCVT(&cvt, m_format, static_cast<Uint8>(m_channelsPerFrame), sourceRate, m_format,
                          static_cast<Uint8>(m_channelsPerFrame), m_frequency) <= 0) {
        return nullptr;
    }
    cvt.len = static_cast<int>(original.alen);
    // SDL converts in place and may need more room on the way than the input takes, hence
    // len_mult; len_cvt later tells how much of the buffer is sound.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult)));
    if (cvt.buf == nullptr) {
        return nullptr;
    }
    std::memcpy(cvt.buf, original.abuf, original.alen);
    if (SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk == nullptr) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // allocated = 1 hands the buffer to Mix_FreeChunk, which frees both with SDL_free.
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(m_format) / 8 * m_channelsPerFrame);
    // Cut down to whole frames, so that left and right stay paired: with 16-bit stereo a frame is
    // 4 bytes, and 1003 bytes become 1000.
    chunk->alen = static_cast<Uint32>(cvt.len_cvt) / frameBytes * frameBytes;
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

Mix_Chunk* SdlAudioEngine::chunkAt(Effect& effect, float pitch) {
    const int key = pitchKey(pitch);
    if (key == 100) {
        return effect.original;
    }
    if (auto it = effect.pitched.find(key); it != effect.pitched.end()) {
        return it->second;
    }
    // The copy is made from the rounded key, not from the pitch passed in, so 0.601 and 0.604
    // share one copy at 0.60.
    Mix_Chunk* chunk = resampled(*effect.original, static_cast<float>(key) / 100.0f);
    if (chunk == nullptr) {
        eng::log("SdlAudioEngine: could not make a copy at pitch %.2f (%s), it plays at its own pitch",
                 static_cast<double>(key) / 100.0, SDL_GetError());
        // The fallback is not stored in pitched, which would make the destructor and unloadEffect
        // free the original twice. The next request tries the conversion again.
        chunk = effect.original;
        return chunk;
    }
    effect.pitched.emplace(key, chunk);
    return chunk;
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    if (Effect* effect = loadEffect(path)) {
        // Converting here spares the first playEffect at these pitches the wait.
        for (float pitch : kPreparedPitches) {
            chunkAt(*effect, pitch);
        }
    }
}

void SdlAudioEngine::unloadEffect(const std::string& path) {
    auto it = m_effects.find(path);
    if (it == m_effects.end()) {
        return;
    }
    Effect& effect = it->second;
    // Channels using the original or any copy are halted before the samples are freed. A slot
    // keeps its chunk after the sound has ended, so the channel may already be idle, and halting
    // it then does no harm.
    for (int ch = 0; ch < kChannels; ++ch) {
        const Mix_Chunk* playing = m_channels[static_cast<size_t>(ch)].chunk;
        const bool ours = playing == effect.original ||
                          std::any_of(effect.pitched.begin(), effect.pitched.end(),
                                      [playing](const auto& entry) { return entry.second == playing; });
        if (ours) {
            Mix_HaltChannel(ch);
            m_channels[static_cast<size_t>(ch)] = Channel{};
        }
    }
    for (auto& [key, chunk] : effect.pitched) {
        Mix_FreeChunk(chunk);
    }
    Mix_FreeChunk(effect.original);
    m_effects.erase(it);
}

// The mixer volume is its maximum of 128 times the common volume times the slot's gain: 0.5 and
// 0.5 give 32.
void SdlAudioEngine::applyChannelVolume(int channel) {
    const float gain = m_channels[static_cast<size_t>(channel)].gain;
    Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * m_effectsVolume * gain)));
}

unsigned SdlAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Effect* effect = loadEffect(path);
    if (effect == nullptr) {
        return kInvalidEffectId;
    }
    Mix_Chunk* chunk = chunkAt(*effect, pitch);
    // With every channel busy the result is -1 and the new sound is dropped; none that is playing
    // gets cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        return kInvalidEffectId;
    }
    Channel& slot = m_channels[static_cast<size_t>(channel)];
    slot.gain = clamp01(gain);
    slot.chunk = chunk;
    // Volume and panning are set before playback starts, so the first samples already have them.
    applyChannelVolume(channel);
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Only the far side gets quieter: a pan of 0.5 gives left 128 and right 255, and a pan of 0
    // leaves both at 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    // The last argument counts extra repeats: 0 plays once, -1 loops without end.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        slot = Channel{};
        return kInvalidEffectId;
    }
    slot.id = m_nextId++;
    // When the counter comes round to the invalid id it skips to 1, so a caller never gets that
    // value for a sound that started.
    if (m_nextId == kInvalidEffectId) {
        m_nextId = 1;
    }
    return slot.id;
}

bool SdlAudioEngine::isEffectPlaying(unsigned id) const {
    if (id == kInvalidEffectId) {
        return false;
    }
    for (int ch = 0; ch < static_cast<int>(m_channels.size()); ++ch) {
        if (m_channels[static_cast<size_t>(ch)].id == id) {
            // The slot keeps its id after the sound has ended, so the mixer has to be asked. A
            // paused channel still counts as playing.
            return Mix_Playing(ch) != 0;
        }
    }
    return false;
}

void SdlAudioEngine::stopEffect(unsigned id) {
    if (id == kInvalidEffectId) {
        return;
    }
    for (int ch = 0; ch < static_cast<int>(m_channels.size()); ++ch) {
        if (m_channels[static_cast<size_t>(ch)].id == id) {
            Mix_HaltChannel(ch);
            // Forgetting the id makes later calls with it find nothing.
            m_channels[static_cast<size_t>(ch)].id = kInvalidEffectId;
        }
    }
}

void SdlAudioEngine::stopAllEffects() {
    if (m_open) {
        Mix_HaltChannel(-1);
    }
}

void SdlAudioEngine::pauseAllEffects() {
    if (m_open) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::resumeAllEffects() {
    if (m_open) {
        Mix_Resume(-1);
    }
}

Mix_Music* SdlAudioEngine::loadMusic(const std::string& path) {
    if (!m_open) {
        return nullptr;
    }
    if (auto it = m_music.find(path); it != m_music.end()) {
        return it->second;
    }
    const std::string full = locate(path, "music");
    if (full.empty()) {
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (music == nullptr) {
        eng::log("SdlAudioEngine: %s: not a readable music track (%s), it stays silent", full.c_str(),
                 Mix_GetError());
        m_missing.insert(path);
        return nullptr;
    }
    m_music.emplace(path, music);
    return music;
}

void SdlAudioEngine::freeMusic(const std::string& path) {
    if (auto it = m_music.find(path); it != m_music.end()) {
        Mix_FreeMusic(it->second);
        // Erasing the entry makes the next loadMusic read the file again and keeps the destructor
        // from freeing the track twice.
        m_music.erase(it);
    }
}

void SdlAudioEngine::preloadMusic(const std::string& path) {
    loadMusic(path);
}

void SdlAudioEngine::playMusic(const std::string& path, bool loop) {
    if (m_open) {
        Mix_HaltMusic();
    }
    // The flags are cleared before loading, so a track that is missing or fails to start leaves
    // the state at no music instead of that of the previous track.
    m_musicStarted = false;
    m_musicPaused = false;
    m_musicPath = path;
    Mix_Music* music = loadMusic(path);
    if (music == nullptr) {
        return;
    }
    // Here the argument counts plays, so 1 is once, unlike Mix_PlayChannel, where 0 is.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        eng::log("SdlAudioEngine: music \"%s\" did not start (%s)", path.c_str(), Mix_GetError());
        return;
    }
    m_musicStarted = true;
}

void SdlAudioEngine::stopMusic(bool releaseData) {
    if (m_open) {
        Mix_HaltMusic();
    }
    m_musicStarted = false;
    m_musicPaused = false;
    if (releaseData) {
        // m_musicPath keeps its value, so a second release of the same track finds no entry and
        // does nothing.
        freeMusic(m_musicPath);
    }
}

void SdlAudioEngine::pauseMusic() {
    // m_musicStarted is true only after Mix_PlayMusic succeeded, so the mixer is known to be open
    // here.
    if (m_musicStarted && !m_musicPaused) {
        Mix_PauseMusic();
        m_musicPaused = true;
    }
}

void SdlAudioEngine::resumeMusic() {
    if (m_musicStarted && m_musicPaused) {
        Mix_ResumeMusic();
        m_musicPaused = false;
    }
}

bool SdlAudioEngine::isMusicPlaying() const {
    // A track played once ends by itself; the mixer knows when.
    return m_musicStarted && !m_musicPaused && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clamp01(volume);
    if (m_open) {
        // Every channel is set again, so sounds already playing follow the new volume and keep
        // their own gain.
        for (int ch = 0; ch < kChannels; ++ch) {
            applyChannelVolume(ch);
        }
    }
}

void SdlAudioEngine::setMusicVolume(float volume) {
    m_musicVolume = clamp01(volume);
    if (m_open) {
        Mix_VolumeMusic(static_cast<int>(std::lround(MIX_MAX_VOLUME * m_musicVolume)));
    }
}

// Looks only at what is already loaded: it reads no file and makes no copy. Unlike chunkAt, it
// returns null for a pitch that has no copy instead of falling back to the original.
const Mix_Chunk* SdlAudioEngine::loadedChunk(const std::string& path, float pitch) const {
    auto it = m_effects.find(path);
    if (it == m_effects.end()) {
        return nullptr;
    }
    const int key = pitchKey(pitch);
    if (key == 100) {
        return it->second.original;
    }
    auto copy = it->second.pitched.find(key);
    return copy == it->second.pitched.end() ? nullptr : copy->second;
}

} // namespace desktop
