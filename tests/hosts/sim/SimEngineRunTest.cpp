// The headless runner's default command: it boots the engine, steps the frames asked for and says so
// in the line scripts and CI look for; malformed options fail instead of running something else.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <string>

using simtest::RunResult;
using simtest::runSim;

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
        EXPECT_NE(run.output.find(c.says), std::string::npos)
            << "args: " << c.args << "\noutput: " << run.output;
    }
}
