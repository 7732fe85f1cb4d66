// Sound ids over the recorded audio service: the twice-per-frame limit and the announcement block.
#include "game/services/Korvel_SoundManager.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using Verdania::Korvel_SoundManager;

namespace {

// Checks the static sound calls by putting a recording engine behind them and reading back which
// calls reached it. The fixture installs the engine first, preloads through it, then drops the
// recorded preloads so that a test starts from an empty list. What decides whether a request is
// heard is static state: a block flag and a count for each effect, which outlive a single test.
// Tests clear the counts to stand for a new frame and lower the flag by hand, and the teardown
// resets both.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<eng::RecordingAudioEngine>();
        // The raw pointer has to be taken before the move on the next line, which leaves
        // `recording` null. The engine belongs to the audio service from then on, and mpAudio only
        // observes it.
        mpAudio = recording.get();
        eng::AudioEngine::setInstance(std::move(recording));
        Korvel_SoundManager::PreLoadSounds();
        // Without this the preload calls would still be listed, and a test expecting an empty list
        // or reading the first call would fail.
        mpAudio->clearCalls();
    }
    void TearDown() override {
        // A test may end with the block raised or an effect at its limit, and the next test would
        // inherit that through the statics.
        Korvel_SoundManager::BlockSoundFlag = false;
        Korvel_SoundManager::ResetSoundEffectsNum();
        eng::AudioEngine::setInstance(nullptr);
    }
    std::vector<std::string> Played() const { return mpAudio->playedEffects(); }

    eng::RecordingAudioEngine* mpAudio = nullptr;
};

} // namespace

TEST_F(SoundManagerTest, PreloadSetsVolumesLoadsEveryFileAndResetsState) {
    // Effect 29 raises the block and music 3 sets the playing id, so the checks below can pass
    // only if the second preload really resets them.
    Korvel_SoundManager::PlaySound(29);
    Korvel_SoundManager::PlayMusic(3);
    mpAudio->clearCalls();

    Korvel_SoundManager::PreLoadSounds();
    EXPECT_FALSE(Korvel_SoundManager::BlockSoundFlag);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, -1);
    EXPECT_FLOAT_EQ(mpAudio->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(mpAudio->getMusicVolume(), 0.5f);

    // Sets count distinct paths: ids 0 to 30 give 31 effect files and ids 0 to 8 give 9 music
    // files. Two ids sharing one file would make the count fall short.
    std::set<std::string> effects;
    std::set<std::string> music;
    for (const eng::AudioCall& call : mpAudio->calls()) {
        if (call.op == eng::AudioCall::Op::PreloadEffect) {
            effects.insert(call.path);
        } else if (call.op == eng::AudioCall::Op::PreloadMusic) {
            music.insert(call.path);
        }
    }
    EXPECT_EQ(effects.size(), 31u);
    EXPECT_EQ(music.size(), 9u);
    // Columns: effect id, its file.
    const std::pair<int, const char*> someEffects[] = {{0, "sound/beep11.wav"},
                                                       {12, "sound/hit40_b.wav"},
                                                       {28, "sound/tm2_slash002.wav"},
                                                       {29, "sound/clear.wav"},
                                                       {30, "sound/gameover.wav"}};
    for (const auto& [id, file] : someEffects) {
        EXPECT_STREQ(Korvel_SoundManager::GetSoundEffectFile(id), file);
        EXPECT_EQ(effects.count(file), 1u) << file;
    }
    EXPECT_STREQ(Korvel_SoundManager::GetMusicFile(0), "music/mp3/title_menu.mp3");
    EXPECT_STREQ(Korvel_SoundManager::GetMusicFile(8), "music/mp3/20130407_KORVEL_QRZWN_1loop.mp3");
    EXPECT_EQ(music.count("music/mp3/chall_grow_up.mp3"), 1u);
}

TEST_F(SoundManagerTest, AnEffectStartsAtMostTwicePerFrame) {
    for (int i = 0; i < 3; ++i) {
        Korvel_SoundManager::PlaySound(12);
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"sound/hit40_b.wav", "sound/hit40_b.wav"}));

    // Effect 12 has used up both its starts, so without this reset it would stay silent in the
    // second round and only effect 13 would be heard.
    Korvel_SoundManager::ResetSoundEffectsNum();
    mpAudio->clearCalls();
    for (int i = 0; i < 3; ++i) {
        Korvel_SoundManager::PlaySound(12);
        Korvel_SoundManager::PlaySound(13);
    }
    // Six requests, two starts for each id: the limit is counted per effect, so 12 does not use up
    // the starts of 13.
    EXPECT_EQ(Played().size(), 4u);
    const eng::AudioCall& first = mpAudio->calls().front();
    EXPECT_FLOAT_EQ(first.pitch, 1.0f);
    EXPECT_FLOAT_EQ(first.pan, 0.0f);
    EXPECT_FLOAT_EQ(first.gain, 1.0f);
    EXPECT_FALSE(first.loop);
}

TEST_F(SoundManagerTest, AnnouncementsSilenceEverythingUntilTheBlockIsLifted) {
    for (int announcement : {1, 29, 30}) {
        // Each round must start unblocked with fresh counts, since the round before has already
        // used effect 12.
        Korvel_SoundManager::BlockSoundFlag = false;
        Korvel_SoundManager::ResetSoundEffectsNum();
        mpAudio->clearCalls();

        Korvel_SoundManager::PlaySound(announcement);
        Korvel_SoundManager::PlaySound(12);
        // The repeat is silent too, although the frame limit alone would allow a second start: an
        // announcement is stopped by the block it raised itself.
        Korvel_SoundManager::PlaySound(announcement);
        Korvel_SoundManager::ResetSoundEffectsNum(); // a new frame does not lift the block
        Korvel_SoundManager::PlaySound(12);
        // Stops the test here on a wrong count, because the next check reads element 0 and must
        // not do so on an empty list.
        ASSERT_EQ(Played().size(), 1u) << "announcement " << announcement;
        EXPECT_EQ(Played()[0], Korvel_SoundManager::GetSoundEffectFile(announcement));
        EXPECT_TRUE(Korvel_SoundManager::BlockSoundFlag);

        Korvel_SoundManager::BlockSoundFlag = false;
        Korvel_SoundManager::PlaySound(12);
        EXPECT_EQ(Played().size(), 2u) << "announcement " << announcement;
    }
}

TEST_F(SoundManagerTest, LowPitchPlaysThroughTheBlockButKeepsTheFrameLimit) {
    // Raises the block, so that whatever is recorded after the clear got through in spite of it.
    Korvel_SoundManager::PlaySound(29);
    mpAudio->clearCalls();
    for (int i = 0; i < 3; ++i) {
        Korvel_SoundManager::PlaySound_Pitch(23);
    }
    // Three requests give two calls: the pitched way ignores the block but still counts against
    // the limit.
    ASSERT_EQ(mpAudio->calls().size(), 2u);
    EXPECT_EQ(mpAudio->calls()[0].path, "sound/puu76.wav");
    EXPECT_FLOAT_EQ(mpAudio->calls()[0].pitch, 0.6f);

    // Both ways of playing share one counter.
    Korvel_SoundManager::BlockSoundFlag = false;
    // Effect 23 is already at two from the loop above; left there, all four requests below would
    // be refused.
    Korvel_SoundManager::ResetSoundEffectsNum();
    mpAudio->clearCalls();
    Korvel_SoundManager::PlaySound(23);
    Korvel_SoundManager::PlaySound_Pitch(23);
    Korvel_SoundManager::PlaySound(23);
    Korvel_SoundManager::PlaySound_Pitch(23);
    // The first normal and the first pitched request use up the two starts. With separate counters
    // all four would have been heard.
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SoundManagerTest, MusicIsTrackedAndReleasedOnStop) {
    Korvel_SoundManager::PlayMusic(4);
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, 4);
    EXPECT_EQ(mpAudio->currentMusic(), "music/mp3/chall_battle.mp3");
    EXPECT_TRUE(mpAudio->calls().back().loop);

    // Stopping sets the id back to -1, the same value preloading leaves, and asks the engine to
    // release the music data as well.
    Korvel_SoundManager::StopMusic();
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, -1);
    EXPECT_EQ(mpAudio->calls().back().op, eng::AudioCall::Op::StopMusic);
    EXPECT_TRUE(mpAudio->calls().back().releaseData);

    Korvel_SoundManager::StopSound();
    EXPECT_EQ(mpAudio->calls().back().op, eng::AudioCall::Op::StopAllEffects);
}

TEST_F(SoundManagerTest, UnknownIdsPlayNothingAndSaySo) {
    // Has to exist before the requests, so that their messages land in it.
    eng::LogCapture log;
    // The ids sit just outside the valid ranges, 31 after effect 30, -1 before effect 0 and 9
    // after music 8, with 40 well beyond for the pitched way.
    Korvel_SoundManager::PlaySound(31);
    Korvel_SoundManager::PlaySound(-1);
    Korvel_SoundManager::PlaySound_Pitch(40);
    Korvel_SoundManager::PlayMusic(9);
    EXPECT_TRUE(mpAudio->calls().empty());
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.contains("no sound effect 31"));
    EXPECT_TRUE(log.contains("no music 9"));
    // A refused id is not stored, so the -1 set by the preload in SetUp is still there.
    EXPECT_EQ(Korvel_SoundManager::MusicNowPlaying, -1);
}
