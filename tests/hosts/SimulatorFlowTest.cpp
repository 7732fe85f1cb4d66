// verdania-sim launches the game through the launch callback and reports the screen flow frame by frame.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> lines;
};

RunResult RunSimulator(const std::string& arguments) {
    const std::string command =
        std::string(VERDANIA_BINARY_DIR "/hosts/sim/verdania-sim ") + arguments + " 2>/dev/null";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        result.lines.push_back(line);
    }
    return result;
}

} // namespace

TEST(SimulatorFlow, PrintsEachFlowStateChangeWithItsFrame) {
    const RunResult run = RunSimulator("--frames 200 --seed 7 --clock 9,3");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 7u);
    // The splash frames are fixed; the splash then runs its logos, start-up takes one frame and the
    // eight sheets one frame each, and the title waits for a player who never comes.
    EXPECT_EQ(run.lines[0], "frame 0: state 1");
    EXPECT_EQ(run.lines[1], "frame 1: state 2");
    EXPECT_EQ(run.lines[2], "frame 2: state 3");
    int frame4 = 0;
    int frame5 = 0;
    int frame6 = 0;
    ASSERT_EQ(std::sscanf(run.lines[3].c_str(), "frame %d: state 4", &frame4), 1) << run.lines[3];
    ASSERT_EQ(std::sscanf(run.lines[4].c_str(), "frame %d: state 5", &frame5), 1) << run.lines[4];
    ASSERT_EQ(std::sscanf(run.lines[5].c_str(), "frame %d: state 6", &frame6), 1) << run.lines[5];
    EXPECT_GT(frame4, 2 + 9);
    EXPECT_EQ(frame5, frame4 + 1);
    EXPECT_EQ(frame6, frame5 + 1);
    EXPECT_EQ(run.lines.back(), "verdania-sim: engine up, 200 frames");
    EXPECT_EQ(run.lines.size(), 7u);

    // The same run again gives the same report.
    EXPECT_EQ(RunSimulator("--frames 200 --seed 7 --clock 9,3").lines, run.lines);
}

TEST(SimulatorFlow, RejectsMalformedOptions) {
    // Columns: arguments that must be refused.
    for (const char* arguments :
         {"--frames", "--frames -3", "--clock 25,1", "--clock 9", "--seed x", "--bogus"}) {
        EXPECT_EQ(RunSimulator(arguments).exitCode, 2) << arguments;
    }
    const RunResult engineOnly = RunSimulator("engine --frames 3");
    EXPECT_EQ(engineOnly.exitCode, 0);
    ASSERT_EQ(engineOnly.lines.size(), 1u);
    EXPECT_EQ(engineOnly.lines[0], "verdania-sim: engine up, 3 frames");
}
