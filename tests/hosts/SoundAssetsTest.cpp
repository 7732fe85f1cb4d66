// The generated sounds, music and fonts where the game finds them: every file its sound tables and
// labels name is there, well formed, audible, and the music loops without a seam.
#include "game/services/Korvel_SoundManager.h"

#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Verdania::Korvel_SoundManager;

namespace {

const std::string kResources = std::string(VERDANIA_BINARY_DIR) + "/resources/";

// Where the game finds a resource: the generated folder first, then the committed assets/ (where a
// hand-made replacement lives once its name is taken out of the generator).
std::string resolve(const std::string& file) {
    if (std::filesystem::exists(kResources + file)) {
        return kResources + file;
    }
    return std::string(VERDANIA_SOURCE_DIR) + "/assets/" + file;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct Wav {
    std::string problem; // empty when the file is a well-formed 16-bit PCM WAV
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// Walks the RIFF chunks as a mixer's loader would, refusing anything it could not play.
Wav parseWav(const std::vector<std::uint8_t>& b) {
    Wav wav;
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        wav.problem = "no RIFF/WAVE header";
        return wav;
    }
    if (le32(b, 4) + 8 != b.size()) {
        wav.problem = "RIFF size does not match the file";
        return wav;
    }
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = le32(b, at + 4);
        std::size_t body = at + 8;
        if (body + size > b.size()) {
            wav.problem = "a chunk runs past the end of the file";
            return wav;
        }
        if (tagAt(b, at, "fmt ") && size >= 16) {
            if (le16(b, body) != 1 || le16(b, body + 14) != 16) {
                wav.problem = "not 16-bit PCM";
                return wav;
            }
            wav.channels = le16(b, body + 2);
            wav.rate = static_cast<int>(le32(b, body + 4));
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFormat) {
                wav.problem = "data before fmt";
                return wav;
            }
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(le16(b, body + i)));
            }
            return wav;
        }
        at = body + size + (size & 1);
    }
    wav.problem = "no data chunk";
    return wav;
}

struct Mp3Frames {
    std::string problem; // empty when frames tile the file from the first to the last byte
    int count = 0;
    int rate = 0;
    double seconds = 0.0;
};

// Follows MPEG audio layer III frame headers from the start of the file (after any ID3v2 tag) to its
// end (before any ID3v1 tag), so a file that merely starts like an MP3 does not pass.
Mp3Frames walkMp3(const std::vector<std::uint8_t>& b) {
    static const int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}, // MPEG-1
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},     // MPEG-2 and 2.5
    };
    static const int kRates[3] = {44100, 48000, 32000};
    Mp3Frames frames;
    std::size_t at = 0;
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
        at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
    }
    std::size_t end = b.size();
    if (end >= 128 && b[end - 128] == 'T' && b[end - 127] == 'A' && b[end - 126] == 'G') {
        end -= 128;
    }
    while (at < end) {
        if (at + 4 > end || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
            frames.problem = "no frame sync at byte " + std::to_string(at);
            return frames;
        }
        int version = (b[at + 1] >> 3) & 3; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
        int layer = (b[at + 1] >> 1) & 3;   // 1 is layer III
        int bitrate = kBitrates[version == 3 ? 0 : 1][b[at + 2] >> 4];
        int rateIndex = (b[at + 2] >> 2) & 3;
        if (version == 1 || layer != 1 || bitrate == 0 || rateIndex == 3) {
            frames.problem = "bad layer III header at byte " + std::to_string(at);
            return frames;
        }
        int rate = kRates[rateIndex] >> (version == 3 ? 0 : (version == 2 ? 1 : 2));
        if (frames.rate != 0 && rate != frames.rate) {
            frames.problem = "sample rate changes at byte " + std::to_string(at);
            return frames;
        }
        frames.rate = rate;
        int padding = (b[at + 2] >> 1) & 1;
        int samplesPerFrame = version == 3 ? 1152 : 576;
        at += static_cast<std::size_t>(samplesPerFrame / 8 * bitrate * 1000 / rate + padding);
        ++frames.count;
        frames.seconds += static_cast<double>(samplesPerFrame) / rate;
    }
    if (at != end) {
        frames.problem = "the last frame runs past the end of the file";
    }
    return frames;
}

struct Pcm {
    std::string problem;
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// Decodes with libmpg123 at its defaults, which is how the desktop host's mixer reads the music.
Pcm decodeMp3(const std::string& path) {
    Pcm pcm;
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        pcm.problem = "cannot start the decoder";
        return pcm;
    }
    int encoding = 0;
    if (mpg123_open(handle, path.c_str()) != MPG123_OK ||
        mpg123_getformat(handle, &pcm.rate, &pcm.channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_SIGNED_16) {
        pcm.problem = std::string("cannot open: ") + mpg123_strerror(handle);
        mpg123_delete(handle);
        return pcm;
    }
    std::vector<unsigned char> buffer(1 << 16);
    int result = MPG123_OK;
    while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
        std::size_t done = 0;
        result = mpg123_read(handle, buffer.data(), buffer.size(), &done);
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer.data());
        pcm.samples.insert(pcm.samples.end(), s, s + done / 2);
    }
    if (result != MPG123_DONE) {
        pcm.problem = std::string("decoding stopped: ") + mpg123_strerror(handle);
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return pcm;
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, int stride) {
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t i = from; i < to; i += static_cast<std::size_t>(stride)) {
        sum += static_cast<double>(s[i]) * s[i];
        ++n;
    }
    return n == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(n));
}

class SoundAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { mpg123_init(); }
};

} // namespace

TEST_F(SoundAssets, EveryEffectIsAnAudibleShortPcmWav) {
    for (int id = 0; id < Korvel_SoundManager::kSoundEffectCount; ++id) {
        const std::string file = Korvel_SoundManager::GetSoundEffectFile(id);
        SCOPED_TRACE(file);
        Wav wav = parseWav(readFile(resolve(file)));
        ASSERT_EQ(wav.problem, "");
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_TRUE(wav.rate >= 22050 && wav.rate <= 48000) << wav.rate;
        double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
        // An effect plays within a moment of its cause; the jingles are the longest at a few seconds.
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 4.0);
        int peak = 0;
        int clipped = 0;
        for (std::int16_t s : wav.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            clipped += std::abs(static_cast<int>(s)) >= 32767 ? 1 : 0;
        }
        EXPECT_GT(peak, 32768 / 10) << "quieter than -20 dBFS";
        EXPECT_LT(clipped, 4) << "clipped";
        // No click at the start or end: both edges sit near silence.
        EXPECT_LT(std::abs(static_cast<int>(wav.samples.front())), 2000);
        EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 2000);
    }
}

TEST_F(SoundAssets, EveryMusicTrackIsAnMp3StreamOfAShortLoop) {
    for (int id = 0; id < Korvel_SoundManager::kMusicCount; ++id) {
        const std::string file = Korvel_SoundManager::GetMusicFile(id);
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes = readFile(resolve(file));
        ASSERT_GE(bytes.size(), 4u);
        bool id3 = bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3';
        bool sync = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || sync) << "starts with neither ID3 nor a frame sync";
        Mp3Frames frames = walkMp3(bytes);
        EXPECT_EQ(frames.problem, "");
        EXPECT_GT(frames.seconds, 8.0);
        EXPECT_LT(frames.seconds, 17.0);
    }
}

TEST_F(SoundAssets, EveryMusicTrackDecodesToASeamlessLoop) {
    for (int id = 0; id < Korvel_SoundManager::kMusicCount; ++id) {
        const std::string file = Korvel_SoundManager::GetMusicFile(id);
        SCOPED_TRACE(file);
        Pcm pcm = decodeMp3(resolve(file));
        ASSERT_EQ(pcm.problem, "");
        ASSERT_EQ(pcm.channels, 2);
        const std::size_t frames = pcm.samples.size() / 2;
        ASSERT_GT(frames, static_cast<std::size_t>(8 * pcm.rate));
        const std::size_t edge = static_cast<std::size_t>(pcm.rate / 100) * 2; // 10 ms, interleaved
        for (int channel = 0; channel < 2; ++channel) {
            SCOPED_TRACE(channel == 0 ? "left" : "right");
            const std::vector<std::int16_t>& s = pcm.samples;
            const std::size_t c = static_cast<std::size_t>(channel);
            // Encoder delay or padding left in the stream would put silence at an edge: a gap per loop.
            double whole = rms(s, c, s.size(), 2);
            EXPECT_GT(rms(s, c, c + edge, 2), whole * 0.05) << "silent start";
            EXPECT_GT(rms(s, s.size() - edge + c, s.size(), 2), whole * 0.05) << "silent end";
            // The step from the last sample back to the first is no bigger than the steps inside the
            // music (99.9th percentile), so the loop point cannot be heard.
            std::vector<int> steps;
            for (std::size_t i = c; i + 2 < s.size(); i += 2) {
                steps.push_back(std::abs(s[i + 2] - s[i]));
            }
            std::nth_element(steps.begin(),
                             steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000),
                             steps.end());
            int typical = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(s[s.size() - 2 + c] - s[c]), typical);
        }
    }
}

TEST_F(SoundAssets, BothFontNamesResolveToATrueTypeFont) {
    for (const char* file : {"fonts/TT_Humming-B.ttf", "fonts/TT_SPSeurat-B.ttf"}) {
        SCOPED_TRACE(file);
        std::vector<std::uint8_t> bytes = readFile(resolve(file));
        ASSERT_GT(bytes.size(), 100000u) << "missing or not a font with Japanese letters";
        bool trueType = bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0;
        EXPECT_TRUE(trueType || tagAt(bytes, 0, "true") || tagAt(bytes, 0, "OTTO"));
    }
}

TEST_F(SoundAssets, GeneratorWritesTheSameBytesOnEveryRun) {
    // One noisy effect and one track, generated alone into a fresh folder, match the full build's:
    // nothing depends on the run, the order or which files were asked for.
    engtest::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::vector<std::string> files = {"sound/bom16.wav", "music/mp3/chall_battle.mp3"};
    std::string command =
        std::string(VERDANIA_BINARY_DIR) + "/tools/soundgen/verdania-soundgen " + folder.path();
    for (const std::string& f : files) {
        command += " " + f;
    }
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::size_t written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        written += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(written, files.size()) << "wrote files that were not asked for";
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        std::vector<std::uint8_t> fresh = readFile(folder.path() + f);
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == readFile(kResources + f));
    }
}
