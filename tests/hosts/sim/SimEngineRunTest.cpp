// The headless runner's default command: it boots the engine, steps the frames asked for and says so
// in the line scripts and CI look for; malformed options fail instead of running something else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult runSim(const std::string& args) {
    const std::string command = std::string(VERDANIA_BINARY_DIR) + "/hosts/sim/verdania-sim " + args + " 2>&1";
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace

TEST(SimEngineRun, StepsTheFramesAskedForAndRefusesMalformedOptions) {
    // Columns: arguments, exit code, text the output must contain.
    const struct {
        const char* args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"", 0, "verdania-sim: engine up, 60 frames\n"},
        {"--frames 3", 0, "verdania-sim: engine up, 3 frames\n"},
        {"engine --frames 0", 0, "verdania-sim: engine up, 0 frames\n"},
        {"--frames -4", 2, "malformed option"},
        {"--frames 12x", 2, "malformed option"},
        {"--frames", 2, "malformed option"},
        {"no-such-command", 2, "unknown command 'no-such-command'"},
    };
    for (const auto& c : cases) {
        const RunResult run = runSim(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << "args: " << c.args;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << "args: " << c.args << "\noutput: " << run.output;
    }
}
