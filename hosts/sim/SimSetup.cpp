// The simulator's shared set-up.
#include "hosts/sim/SimSetup.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace sim {

// Reads command-line values and puts the process-wide state of a run in place. The parsers take
// the whole text or refuse it, and write their result only on success, so a default survives a
// malformed value. StageOptions::read picks a parser by option name. startWorldInputs and
// startHeadlessDevice then set up the game's static utilities and the engine's singletons, while
// ScratchSaveFolder points the writable path at a temporary folder for as long as it lives.
bool parseCount(std::string_view text, long& out) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use without calling that an error, so end
    // is compared too: '12x' stops at the x and is refused. Empty text comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return false;
    }
    out = value;
    return true;
}

bool parseBounded(std::string_view text, long max, int& out) {
    long value = 0;
    // The limit is checked while the value is still a long, before it is narrowed to int.
    if (!parseCount(text, value) || value > max) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool parseSeed(std::string_view text, long& out) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

bool parseClock(std::string_view text, int& hour, int& wday) {
    const size_t comma = text.find(',');
    long h = 0;
    long w = 0;
    // '9,0' has its comma at 1 and gives hour 9, weekday 0. In '9,' the second half is empty,
    // which parseCount refuses.
    if (comma == std::string_view::npos || !parseCount(text.substr(0, comma), h) ||
        !parseCount(text.substr(comma + 1), w) || h > 23 || w > 6) {
        return false;
    }
    hour = static_cast<int>(h);
    wday = static_cast<int>(w);
    return true;
}

bool parsePositive(std::string_view text, double& out) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value > 0.0) so that NaN, which from_chars can read, fails as well; the upper
    // limit keeps out infinity.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0) || value > 1e6) {
        return false;
    }
    out = value;
    return true;
}

bool StageOptions::read(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) {
        return false;
    }
    const std::string& key = args[i];
    const std::string_view value = args[i + 1];
    bool ok = true;
    if (key == "--stage") {
        ok = parseBounded(value, 9999, stage);
    } else if (key == "--minutes") {
        ok = parseCount(value, minutes);
    } else if (key == "--seed") {
        ok = parseSeed(value, seed);
        // Seed 0 is a valid seed, so a separate flag records that one was given.
        seeded = seeded || ok;
    } else if (key == "--hour") {
        ok = parseBounded(value, 23, hour);
    } else if (key == "--weekday") {
        ok = parseBounded(value, 6, wday);
    } else if (key == "--power") {
        ok = parseBounded(value, Verdania::CSaveData::kMaxMoriPow, power);
    } else if (key == "--csv") {
        csvPath = value;
    } else if (key == "--resources") {
        roots.emplace_back(value);
    } else {
        return false;
    }
    // On success i rests on the value, so a loop's own increment reaches the next option. On
    // failure it still points at the option's name.
    if (ok) {
        ++i;
    }
    return ok;
}

int refuse(const std::string& option) {
    std::fprintf(stderr, "verdania-sim: unknown or malformed option '%s'\n", option.c_str());
    return 2;
}

ScratchSaveFolder::ScratchSaveFolder() {
    if (std::getenv("VERDANIA_WRITABLE_PATH") != nullptr) {
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "verdania-sim-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so the string then holds the real folder
    // name.
    if (mkdtemp(pattern.data()) != nullptr) {
        m_path = pattern;
        setenv("VERDANIA_WRITABLE_PATH", m_path.c_str(), 1);
    }
}

ScratchSaveFolder::~ScratchSaveFolder() {
    // An empty m_path means the folder was not made here, so neither it nor the variable is
    // touched.
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        unsetenv("VERDANIA_WRITABLE_PATH");
    }
}

std::vector<std::string> resourceRoots(std::vector<std::string> given) {
    if (given.empty()) {
        // The defaults stand in only when no folder was given; they are not added to a given list.
        given = {VERDANIA_SIM_GENERATED_RESOURCES, VERDANIA_SIM_AUTHORED_ASSETS};
    }
    return given;
}

void startWorldInputs(bool seeded, long seed, int hour, int wday) {
    if (seeded) {
        Verdania::CUtil::SeedRand(seed);
    } else {
        Verdania::CUtil::ResetRand();
    }
    Verdania::CUtil::SetFixedClock(hour, wday);
}

eng::RecordingAudioEngine* startHeadlessDevice(const std::vector<std::string>& roots) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setSearchPaths(resourceRoots(roots));
    files->setSearchResolutionsOrder({"imageHD"});
    eng::Director* director = eng::Director::getInstance();
    // The reference device's layout, as the game's launch sets it up.
    director->getView().setFrameSize(eng::Size(1280, 800));
    director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
    director->setContentScaleFactor(2.0f);
    auto audio = std::make_unique<eng::RecordingAudioEngine>();
    // The plain pointer is taken before the move, which leaves audio empty; the recording now
    // belongs to the AudioEngine instance.
    eng::RecordingAudioEngine* sounds = audio.get();
    eng::AudioEngine::setInstance(std::move(audio));
    return sounds;
}

std::string clockText(long ticks) {
    // 5400 ticks are 90 seconds, shown as 01:30; part seconds are dropped.
    const long seconds = ticks / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

} // namespace sim
