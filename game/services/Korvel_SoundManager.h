// The game's sound effects and music by small ids, over the engine's audio service. An effect starts
// at most twice per frame, and the warning, clear and game-over jingles silence the rest until a screen
// lifts the block.
#pragma once

namespace Verdania {

class Korvel_SoundManager {
public:
    static constexpr int kSoundEffectCount = 31;
    static constexpr int kMusicCount = 9;

    /// Lifts the block, forgets the music, sets both volumes to 0.5 and preloads every effect and track.
    static void PreLoadSounds();
    /// Plays effect id unless it already started twice this frame or the block is set; ids 1, 29
    /// and 30 set the block as they play. An id outside 0-30 plays nothing.
    static void PlaySound(int id);
    /// Plays effect id at pitch 0.6 unless it already started twice this frame; ignores the block.
    static void PlaySound_Pitch(int id);
    /// Starts music id looped, replacing any music playing. An id outside 0-8 plays nothing.
    static void PlayMusic(int id);
    /// Stops the music and frees its data.
    static void StopMusic();
    /// Stops every effect.
    static void StopSound();
    /// Zeroes every effect's per-frame start counter (the screen flow does it at each frame start).
    static void ResetSoundEffectsNum();

    /// File of effect id ("sound/...wav"), or null outside 0-30.
    static const char* GetSoundEffectFile(int id);
    /// File of music id ("music/mp3/...mp3"), or null outside 0-8.
    static const char* GetMusicFile(int id);
    /// Starts of effect id counted since the last reset, 0 outside 0-30.
    static int GetSoundEffectCount(int id);

    /// While set, PlaySound plays nothing; the screens named for it clear it.
    static bool BlockSoundFlag;
    /// Id of the music last started, -1 when none.
    static int MusicNowPlaying;

private:
    static bool IsEffectId(int id) { return id >= 0 && id < kSoundEffectCount; }
    static void StartEffect(int id, float pitch);

    static int mirgPlayCount[kSoundEffectCount];
};

} // namespace Verdania
