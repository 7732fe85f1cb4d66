// The runner's default command launches the game through its launch callback and reports every change
// of the screen flow with the frame it happened in.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

TEST(SimAppFlow, PrintsEachFlowStateChangeWithItsFrame) {
    const simtest::RunResult run = simtest::runSim("--frames 700 --seed 7 --clock 9,3", false);
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = simtest::lines(run.output);
    ASSERT_EQ(lines.size(), 7u) << run.output;
    // The first frames are fixed; the splash then shows its three logos (556 updates when nobody taps),
    // start-up takes one frame and the eight sheets one frame each, and the title waits for a player
    // who never comes.
    EXPECT_EQ(lines[0], "frame 0: state 1");
    EXPECT_EQ(lines[1], "frame 1: state 2");
    EXPECT_EQ(lines[2], "frame 2: state 3");
    int frame4 = 0;
    int frame5 = 0;
    int frame6 = 0;
    ASSERT_EQ(std::sscanf(lines[3].c_str(), "frame %d: state 4", &frame4), 1) << lines[3];
    ASSERT_EQ(std::sscanf(lines[4].c_str(), "frame %d: state 5", &frame5), 1) << lines[4];
    ASSERT_EQ(std::sscanf(lines[5].c_str(), "frame %d: state 6", &frame6), 1) << lines[5];
    EXPECT_EQ(frame4, 2 + 556 + 8 + 1);
    EXPECT_EQ(frame5, frame4 + 1);
    EXPECT_EQ(frame6, frame5 + 1);
    EXPECT_EQ(lines[6], "verdania-sim: engine up, 700 frames");

    // The same run again gives the same report.
    EXPECT_EQ(simtest::runSim("--frames 700 --seed 7 --clock 9,3", false).output, run.output);
}

TEST(SimAppFlow, RefusesMalformedSeedClockAndResources) {
    // Columns: arguments the game's run must refuse before launching.
    for (const char* arguments :
         {"--clock 25,1", "--clock 9,7", "--clock 9", "--seed x", "--seed", "--resources"}) {
        const simtest::RunResult run = simtest::runSim(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("malformed option"), std::string::npos) << arguments;
        EXPECT_EQ(run.output.find("frame 0"), std::string::npos) << arguments;
    }
}
