// The game's sound through SDL2_mixer on SDL's dummy audio device: slowed copies, missing files,
// effect ids, music state and volumes.
#include "hosts/desktop/SdlAudioEngine.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/support/TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using desktop::SdlAudioEngine;

// A mono 16-bit WAV file of a sine tone.
std::string sineWav(double frequency, double seconds, int rate = 22050) {
    // A 0.2 second tone at 22050 samples a second gives 4410 samples, or 8820 bytes.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(std::lround(12000.0 * std::sin(2 * M_PI * frequency * i / rate)));
        // WAV numbers are little-endian and these bytes are copied in host order, so the helper
        // relies on a little-endian host.
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after its own field: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data header make 36, plus the samples. The format fields say PCM, one
    // channel, then rate, bytes per second, 2 bytes per frame and 16 bits.
    return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
           u32(static_cast<uint32_t>(rate)) + u32(static_cast<uint32_t>(rate) * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<uint32_t>(data.size())) + data;
}

// Sign changes of the first channel of a chunk in the mixer's 16-bit format.
int zeroCrossings(const Mix_Chunk& chunk, int channels) {
    // Reading the buffer this way holds only for 16-bit output, so the caller checks the mixer's
    // format first.
    const auto* s = reinterpret_cast<const int16_t*>(chunk.abuf);
    // alen counts bytes, so 1000 bytes of stereo are 250 frames.
    const size_t frames = chunk.alen / 2 / static_cast<size_t>(channels);
    int crossings = 0;
    // Each frame is compared with the one before, hence the start at 1; an empty chunk gives 0.
    // Zero counts as positive, so touching it from above is no crossing.
    for (size_t i = 1; i < frames; ++i) {
        crossings += (s[(i - 1) * channels] < 0) != (s[i * channels] < 0) ? 1 : 0;
    }
    return crossings;
}

class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is opened, so this must come before the engine is
        // made.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::FileUtils::getInstance()->setSearchPaths({folder.path()});
        folder.write("sound/tone.wav", sineWav(441, 0.2));
        audio = std::make_unique<SdlAudioEngine>();
        ASSERT_TRUE(audio->isOpen());
    }
    void TearDown() override {
        // The engine goes first, while the file utilities it was set up with still exist.
        audio.reset();
        eng::FileUtils::destroyInstance();
    }

    engtest::TempFolder folder;
    std::unique_ptr<SdlAudioEngine> audio;
};

TEST_F(SdlAudioEngineTest, PreloadMakesASlowedCopyThatIsLongerAndLowerByThePitch) {
    audio->preloadEffect("sound/tone.wav");
    const Mix_Chunk* original = audio->loadedChunk("sound/tone.wav", 1.0f);
    const Mix_Chunk* slowed = audio->loadedChunk("sound/tone.wav", 0.6f);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(slowed, nullptr) << "the 0.6 copy is made at preload, before any play";
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_LoadWAV converts sounds to the opened device's format, so the channel count must come
    // from the mixer, not from the mono file.
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(SDL_AUDIO_BITSIZE(format), 16);
    // Playing at 0.6 of the speed takes 1 / 0.6, about 1.67 times as long. The tone holds about 88
    // waves, so roughly 176 crossings are expected in either copy.
    EXPECT_NEAR(static_cast<double>(slowed->alen) / original->alen, 1 / 0.6, 0.01);
    // The same number of waves over a longer time: the tone is 0.6 times as high.
    EXPECT_NEAR(zeroCrossings(*slowed, channels), zeroCrossings(*original, channels), 3);
    EXPECT_NE(audio->playEffect("sound/tone.wav", false, 0.6f), SdlAudioEngine::kInvalidEffectId);
}

TEST_F(SdlAudioEngineTest, EffectsGetTheirOwnIdsAndStopByThem) {
    // Both effects loop, because a 0.2 second tone could otherwise end by itself before the
    // checks.
    const unsigned a = audio->playEffect("sound/tone.wav", true);
    const unsigned b = audio->playEffect("sound/tone.wav", true, 1.0f, -1.0f, 0.5f);
    ASSERT_NE(a, SdlAudioEngine::kInvalidEffectId);
    ASSERT_NE(b, SdlAudioEngine::kInvalidEffectId);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    audio->stopEffect(12345); // unknown: ignored
    audio->unloadEffect("sound/tone.wav");
    EXPECT_FALSE(audio->isEffectPlaying(b)) << "unloading stops the effect first";
    // Looking up a chunk does not load it again, so null shows the unload took effect.
    EXPECT_EQ(audio->loadedChunk("sound/tone.wav", 1.0f), nullptr);
}

TEST_F(SdlAudioEngineTest, AMissingSoundIsSilentAndLoggedOnce) {
    eng::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->playEffect("sound/nothing.wav"), SdlAudioEngine::kInvalidEffectId);
    }
    audio->preloadEffect("sound/nothing.wav");
    // This file exists but cannot be decoded, a different failure from a missing file.
    folder.write("sound/broken.wav", "RIFF but not a wave");
    EXPECT_EQ(audio->playEffect("sound/broken.wav"), SdlAudioEngine::kInvalidEffectId);
    EXPECT_EQ(audio->playEffect("sound/broken.wav"), SdlAudioEngine::kInvalidEffectId);
    audio->playMusic("music/mp3/none.mp3");
    EXPECT_FALSE(audio->isMusicPlaying());
    int nothing = 0;
    int broken = 0;
    for (const std::string& line : log.lines()) {
        nothing += line.find("nothing.wav") != std::string::npos ? 1 : 0;
        broken += line.find("broken.wav") != std::string::npos ? 1 : 0;
    }
    // Three plays and a preload asked for this sound, yet only the first failure is logged.
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(log.contains("none.mp3"));
}

TEST_F(SdlAudioEngineTest, MusicPlaysPausesResumesAndStops) {
    folder.write("music/loop.wav", sineWav(220, 0.5));
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic(); // nothing was paused
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("music/loop.wav");
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->pauseMusic();
    // Paused music counts as not playing here, whereas Mix_PlayingMusic alone still reports it as
    // active.
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic("music/loop.wav"); // released data loads again
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(SdlAudioEngineTest, VolumesAreClampedToZeroToOne) {
    // Columns: volume asked for, volume kept.
    const std::vector<std::pair<float, float>> cases = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    // NaN needs its own care: every ordered comparison with it is false, so a plain clamp could
    // let it through. It must become 0.
    for (const auto& [asked, kept] : cases) {
        audio->setEffectsVolume(asked);
        audio->setMusicVolume(asked);
        EXPECT_EQ(audio->getEffectsVolume(), kept) << asked;
        EXPECT_EQ(audio->getMusicVolume(), kept) << asked;
    }
    audio->setMusicVolume(0.5f);
    // Passing -1 only asks for the volume. Half of SDL_mixer's maximum of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

} // namespace
