// The headless sound service: the calls come back in order with their arguments, and the music and
// volume state behaves as a real player's would.
#include "engine/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::AudioCall;
using eng::RecordingAudioEngine;

// Makes one call of each kind, plus a second effect with its own settings, then compares the log
// with a table row by row. Fields that a call does not use must hold their defaults: pitch 1, pan
// 0, gain 1, id 0. The requested volume is not in the table; the clamping test covers it.
TEST(RecordingAudio, ReportsEveryCallInOrderWithItsArguments) {
    RecordingAudioEngine audio;
    audio.setEffectsVolume(0.5f);
    audio.preloadEffect("sound/hit09.wav");
    audio.preloadMusic("music/mp3/title_menu.mp3");
    unsigned first = audio.playEffect("sound/hit09.wav");
    unsigned second = audio.playEffect("sound/puu76.wav", false, 0.6f, -0.25f, 0.8f);
    // Stopping goes by id alone, so its row expects the id and an empty path.
    audio.stopEffect(first);
    audio.playMusic("music/mp3/title_menu.mp3", true);
    audio.pauseAllEffects();
    // Pause, resume and stop take no path, yet their rows expect that of the current track. For
    // stopMusic it must therefore be noted before the track is cleared.
    audio.pauseMusic();
    audio.resumeMusic();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.stopMusic(true);

    EXPECT_NE(first, eng::AudioEngine::kInvalidEffectId);
    EXPECT_NE(first, second);

    // Columns: operation, path, loop, pitch, pan, gain, id, releaseData.
    struct Expected {
        AudioCall::Op op;
        const char* path;
        bool loop;
        float pitch, pan, gain;
        unsigned id;
        bool releaseData;
    };
    // Built after the calls because two ids are known only at run time; the test fixes no numbers
    // for them, only that they are valid and distinct.
    const Expected expected[] = {
        {AudioCall::Op::SetEffectsVolume, "", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::PreloadEffect, "sound/hit09.wav", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::PreloadMusic, "music/mp3/title_menu.mp3", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::PlayEffect, "sound/hit09.wav", false, 1.0f, 0.0f, 1.0f, first, false},
        {AudioCall::Op::PlayEffect, "sound/puu76.wav", false, 0.6f, -0.25f, 0.8f, second, false},
        {AudioCall::Op::StopEffect, "", false, 1.0f, 0.0f, 1.0f, first, false},
        {AudioCall::Op::PlayMusic, "music/mp3/title_menu.mp3", true, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::PauseAllEffects, "", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::PauseMusic, "music/mp3/title_menu.mp3", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::ResumeMusic, "music/mp3/title_menu.mp3", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::ResumeAllEffects, "", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::StopAllEffects, "", false, 1.0f, 0.0f, 1.0f, 0, false},
        {AudioCall::Op::StopMusic, "music/mp3/title_menu.mp3", false, 1.0f, 0.0f, 1.0f, 0, true},
    };
    // Must be an assert: the loop indexes the log by table row and would read past its end if
    // calls were lacking.
    ASSERT_EQ(audio.calls().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AudioCall& call = audio.calls()[i];
        SCOPED_TRACE(testing::Message() << "call " << i << " " << eng::toString(call.op));
        EXPECT_EQ(call.op, expected[i].op);
        EXPECT_EQ(call.path, expected[i].path);
        EXPECT_EQ(call.loop, expected[i].loop);
        EXPECT_FLOAT_EQ(call.pitch, expected[i].pitch);
        EXPECT_FLOAT_EQ(call.pan, expected[i].pan);
        EXPECT_FLOAT_EQ(call.gain, expected[i].gain);
        EXPECT_EQ(call.id, expected[i].id);
        EXPECT_EQ(call.releaseData, expected[i].releaseData);
    }
    // Only plays count here. The first sound was also preloaded and later stopped, but it appears
    // once.
    EXPECT_EQ(audio.playedEffects(), (std::vector<std::string>{"sound/hit09.wav", "sound/puu76.wav"}));

    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
    // Clearing drops the log but not the id counter, so an id handed out before the clear is not
    // given to a later sound.
    EXPECT_GT(audio.playEffect("sound/hit09.wav"), second) << "ids keep counting after a clear";
}

TEST(RecordingAudio, MusicStateFollowsPlayPauseResumeStop) {
    RecordingAudioEngine audio;
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic(); // nothing was paused: stays silent
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic("music/mp3/campain1.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    // Needs no stop first: the new path takes the place of the old one while music is playing.
    audio.playMusic("music/mp3/campain2.mp3"); // replaces the first track
    EXPECT_EQ(audio.currentMusic(), "music/mp3/campain2.mp3");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
    // Pausing with no track must not leave a paused state behind, or the resume that follows would
    // report music as playing.
    audio.pauseMusic();
    audio.resumeMusic(); // a stopped track does not come back through resume
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST(RecordingAudio, VolumesAreClampedButTheRequestIsRecorded) {
    RecordingAudioEngine audio;
    // Columns: requested volume, volume kept.
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f},  {0.0f, 0.0f}, {1.0f, 1.0f},
        {-0.2f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (auto [requested, kept] : cases) {
        SCOPED_TRACE(requested);
        audio.setEffectsVolume(requested);
        // Set last so that the newest log entry is the music call; the effects call sits just
        // before it.
        audio.setMusicVolume(requested);
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), kept);
        EXPECT_FLOAT_EQ(audio.getMusicVolume(), kept);
        const AudioCall& last = audio.calls().back();
        EXPECT_EQ(last.op, AudioCall::Op::SetMusicVolume);
        // The log keeps the raw request, such as 3.0 where the volume became 1.0. NaN is not equal
        // to itself and so needs the isnan branch.
        EXPECT_TRUE(last.volume == requested || (std::isnan(last.volume) && std::isnan(requested)));
    }
}

TEST(RecordingAudio, CurrentInstanceDefaultsToRecordingAndCanBeReplaced) {
    auto* recording = dynamic_cast<RecordingAudioEngine*>(eng::AudioEngine::getInstance());
    ASSERT_NE(recording, nullptr);

    auto own = std::make_unique<RecordingAudioEngine>();
    // Taken before the move, which leaves the unique_ptr empty. The pointer is good only while
    // this engine is the installed one.
    RecordingAudioEngine* ownRaw = own.get();
    eng::AudioEngine::setInstance(std::move(own));
    EXPECT_EQ(eng::AudioEngine::getInstance(), ownRaw);
    eng::AudioEngine::getInstance()->playEffect("sound/clear.wav");
    EXPECT_EQ(ownRaw->playedEffects(), std::vector<std::string>{"sound/clear.wav"});

    // Passing null removes the installed engine, and the next getInstance supplies a default one
    // again. Its empty log shows that it is not the engine that recorded the sound above, and
    // later tests find the default in place.
    eng::AudioEngine::setInstance(nullptr);
    auto* fresh = dynamic_cast<RecordingAudioEngine*>(eng::AudioEngine::getInstance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->calls().empty());
}
