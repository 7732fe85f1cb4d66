// Sound effects and music of the game.
#include "game/services/Korvel_SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

namespace Verdania {

namespace {

// Plays effects and music by table index, keeping all state in statics shared by the whole
// program. An effect request passes the id check, then the start counter and, for PlaySound, the
// block flag, before StartEffect hands the file to the audio engine. The counters limit starts
// only as long as ResetSoundEffectsNum keeps being called; without it an effect falls silent after
// two starts.
const char* const kSoundEffectFiles[Korvel_SoundManager::kSoundEffectCount] = {
    "sound/beep11.wav",       "sound/beep12.wav",     "sound/bom16.wav",        "sound/bom17_b.wav",
    "sound/bom29.wav",        "sound/bosu15.wav",     "sound/cursor11.wav",     "sound/eat02ex.wav",
    "sound/gun006ex.wav",     "sound/gun006ex_a.wav", "sound/hit09.wav",        "sound/hit27.wav",
    "sound/hit40_b.wav",      "sound/hit44.wav",      "sound/hit58_c.wav",      "sound/hit61_b.wav",
    "sound/insect02.wav",     "sound/insect04.wav",   "sound/insect05.wav",     "sound/kachi03.wav",
    "sound/kachi10.wav",      "sound/kachi15.wav",    "sound/puu41.wav",        "sound/puu76.wav",
    "sound/pyoro16.wav",      "sound/saku04.wav",     "sound/tm2_gun001ex.wav", "sound/tm2_laser002.wav",
    "sound/tm2_slash002.wav", "sound/clear.wav",      "sound/gameover.wav",
};

const char* const kMusicFiles[Korvel_SoundManager::kMusicCount] = {
    "music/mp3/title_menu.mp3",
    "music/mp3/campain1.mp3",
    "music/mp3/campain2.mp3",
    "music/mp3/campain3.mp3",
    "music/mp3/chall_battle.mp3",
    "music/mp3/chall_finish.mp3",
    "music/mp3/chall_grow_start.mp3",
    "music/mp3/chall_grow_up.mp3",
    "music/mp3/20130407_KORVEL_QRZWN_1loop.mp3",
};

// The warning, stage-clear and game-over announcements: each silences every other effect.
bool IsAnnouncement(int id) {
    // These are positions in kSoundEffectFiles, so reordering that table means changing them too.
    return id == 1 || id == 29 || id == 30;
}

constexpr float kNormalPitch = 1.0f;
constexpr float kLowPitch = 0.6f;

} // namespace

bool Korvel_SoundManager::BlockSoundFlag = false;
int Korvel_SoundManager::MusicNowPlaying = -1;
int Korvel_SoundManager::mirgPlayCount[kSoundEffectCount] = {};

void Korvel_SoundManager::PreLoadSounds() {
    BlockSoundFlag = false;
    MusicNowPlaying = -1;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->setEffectsVolume(0.5f);
    for (int id = 0; id < kSoundEffectCount; ++id) {
        audio->preloadEffect(kSoundEffectFiles[id]);
        mirgPlayCount[id] = 0;
    }
    audio->setMusicVolume(0.5f);
    for (const char* file : kMusicFiles) {
        audio->preloadMusic(file);
    }
}

void Korvel_SoundManager::StartEffect(int id, float pitch) {
    // Indexes the table unchecked; both callers test the id first.
    eng::AudioEngine::getInstance()->playEffect(kSoundEffectFiles[id], false, pitch, 0.0f, 1.0f);
}

void Korvel_SoundManager::PlaySound(int id) {
    // An id outside the table would index past it; callers only use table ids, so say so and skip.
    if (!IsEffectId(id)) {
        eng::log("Korvel_SoundManager: no sound effect %d", id);
        return;
    }
    // The counter is tested before it is raised: 0 and 1 pass, 2 is refused, which gives two
    // starts between resets.
    if (mirgPlayCount[id] > 1 || BlockSoundFlag) {
        return;
    }
    if (IsAnnouncement(id)) {
        // Set after the test above, so a second announcement is refused as well while the block
        // lasts. Effects already sounding are not stopped, and this path leaves the start counter
        // alone.
        BlockSoundFlag = true;
        StartEffect(id, kNormalPitch);
        return;
    }
    StartEffect(id, kNormalPitch);
    ++mirgPlayCount[id];
}

void Korvel_SoundManager::PlaySound_Pitch(int id) {
    if (!IsEffectId(id)) {
        eng::log("Korvel_SoundManager: no sound effect %d", id);
        return;
    }
    // Shares its counter with PlaySound: one normal and one low-pitched start of the same id use
    // up both.
    if (mirgPlayCount[id] > 1) {
        return;
    }
    StartEffect(id, kLowPitch);
    ++mirgPlayCount[id];
}

void Korvel_SoundManager::PlayMusic(int id) {
    if (id < 0 || id >= kMusicCount) {
        eng::log("Korvel_SoundManager: no music %d", id);
        return;
    }
    // A rejected id returns before this, leaving the current music and its recorded id as they
    // were.
    MusicNowPlaying = id;
    eng::AudioEngine::getInstance()->playMusic(kMusicFiles[id], true);
}

void Korvel_SoundManager::StopMusic() {
    MusicNowPlaying = -1;
    eng::AudioEngine::getInstance()->stopMusic(true);
}

void Korvel_SoundManager::StopSound() {
    eng::AudioEngine::getInstance()->stopAllEffects();
}

void Korvel_SoundManager::ResetSoundEffectsNum() {
    // Clears only the counters; BlockSoundFlag stays set across resets.
    for (int& count : mirgPlayCount) {
        count = 0;
    }
}

const char* Korvel_SoundManager::GetSoundEffectFile(int id) {
    return IsEffectId(id) ? kSoundEffectFiles[id] : nullptr;
}

const char* Korvel_SoundManager::GetMusicFile(int id) {
    return id >= 0 && id < kMusicCount ? kMusicFiles[id] : nullptr;
}

int Korvel_SoundManager::GetSoundEffectCount(int id) {
    return IsEffectId(id) ? mirgPlayCount[id] : 0;
}

} // namespace Verdania
