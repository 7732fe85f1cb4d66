// verdania-sim: the headless runner. Boots the engine with the null renderer and runs a subcommand;
// with none (or "app") it launches the game as a device would and steps it for a number of frames,
// printing each change of the screen flow; "engine" steps an empty scene to show the engine is up.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/app/AppDelegate.h"
#include "game/app/CUtil.h"
#include "game/app/VerdaniaApp.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

/// Reads a non-negative frame count; false on anything else.
bool parseCount(std::string_view text, long& out) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return false;
    }
    out = value;
    return true;
}

int runEngine(const std::vector<std::string>& args) {
    long frames = 60;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--frames" && i + 1 < args.size() && parseCount(args[i + 1], frames)) {
            ++i;
        } else {
            std::fprintf(stderr, "verdania-sim: unknown or malformed option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    for (long i = 0; i < frames; ++i) {
        director->mainLoop(kFrameSeconds);
    }
    std::printf("verdania-sim: engine up, %ld frames\n", frames);
    director->reset();
    return 0;
}

/// Reads "HOUR,WEEKDAY" (0-23, 0-6); false on anything else.
bool parseClock(std::string_view text, int& hour, int& wday) {
    const size_t comma = text.find(',');
    long h = 0;
    long w = 0;
    if (comma == std::string_view::npos || !parseCount(text.substr(0, comma), h) ||
        !parseCount(text.substr(comma + 1), w) || h > 23 || w > 6) {
        return false;
    }
    hour = static_cast<int>(h);
    wday = static_cast<int>(w);
    return true;
}

/// Reads a seed for the 48-bit generator; false on anything else.
bool parseSeed(std::string_view text, long& out) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// A save folder of its own for the run, so a simulation never reads or writes the player's progress
// and every run starts from the same first-run state.
class ScratchSaveFolder {
public:
    ScratchSaveFolder() {
        if (std::getenv("VERDANIA_WRITABLE_PATH") != nullptr) {
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "verdania-sim-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            setenv("VERDANIA_WRITABLE_PATH", m_path.c_str(), 1);
        }
    }
    ~ScratchSaveFolder() {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
            unsetenv("VERDANIA_WRITABLE_PATH");
        }
    }
    ScratchSaveFolder(const ScratchSaveFolder&) = delete;
    ScratchSaveFolder& operator=(const ScratchSaveFolder&) = delete;

private:
    std::string m_path;
};

int runApp(const std::vector<std::string>& args) {
    long frames = 60;
    long seed = 0;
    bool seeded = false;
    // A fixed local clock (noon on a Sunday) unless told otherwise, so runs repeat exactly.
    int hour = 12;
    int wday = 0;
    std::vector<std::string> roots;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--frames" && hasValue && parseCount(args[i + 1], frames)) {
            ++i;
        } else if (args[i] == "--seed" && hasValue && parseSeed(args[i + 1], seed)) {
            seeded = true;
            ++i;
        } else if (args[i] == "--clock" && hasValue && parseClock(args[i + 1], hour, wday)) {
            ++i;
        } else if (args[i] == "--resources" && hasValue) {
            roots.push_back(args[++i]);
        } else {
            std::fprintf(stderr, "verdania-sim: unknown or malformed option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    if (roots.empty()) {
        roots = {VERDANIA_SIM_GENERATED_RESOURCES, VERDANIA_SIM_AUTHORED_ASSETS};
    }

    ScratchSaveFolder saveFolder;
    eng::FileUtils::getInstance()->setSearchPaths(roots);
    if (seeded) {
        Verdania::CUtil::SeedRand(seed);
    } else {
        Verdania::CUtil::ResetRand();
    }
    Verdania::CUtil::SetFixedClock(hour, wday);

    eng::Director* director = eng::Director::getInstance();
    // The reference device the game lays itself out for.
    director->getView().setFrameSize(eng::Size(1280, 800));
    Verdania::applicationDidFinishLaunching();
    auto* app = dynamic_cast<Verdania::VerdaniaApp*>(director->getRunningScene());
    if (app == nullptr) {
        std::fprintf(stderr, "verdania-sim: the game did not start\n");
        director->reset();
        return 1;
    }
    int state = app->GetAppState();
    std::printf("frame 0: state %d\n", state);
    for (long i = 1; i <= frames; ++i) {
        director->mainLoop(kFrameSeconds);
        if (app->GetAppState() != state) {
            state = app->GetAppState();
            std::printf("frame %ld: state %d\n", i, state);
        }
    }
    std::printf("verdania-sim: engine up, %ld frames\n", frames);
    director->reset();
    Verdania::ReleasemUtil();
    return 0;
}

struct Command {
    const char* name;
    std::function<int(const std::vector<std::string>&)> run;
};

// New subcommands go here; the first one is the default when no name is given.
const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"app", runApp},
        {"engine", runEngine},
    };
    return list;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const Command* command = &commands().front();
    if (!args.empty() && args.front().rfind("--", 0) != 0) {
        command = nullptr;
        for (const Command& c : commands()) {
            if (args.front() == c.name) {
                command = &c;
            }
        }
        if (command == nullptr) {
            std::fprintf(stderr, "verdania-sim: unknown command '%s'\n", args.front().c_str());
            return 2;
        }
        args.erase(args.begin());
    }
    return command->run(args);
}
