// verdania-sim: the headless runner. Boots the engine with the null renderer and runs a subcommand;
// with none (or "engine") it steps an empty scene for a number of frames to show the engine is up.
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <charconv>
#include <cstdio>
#include <cstring>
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

struct Command {
    const char* name;
    std::function<int(const std::vector<std::string>&)> run;
};

// New subcommands go here; the first one is the default when no name is given.
const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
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
