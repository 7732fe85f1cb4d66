// The runner's replay: a recorded game played again gives the same game. A short game of stage 1
// recorded from the title (start, the stage's leaf twice, the dialogs, three Dots culled) clears it
// every time; a judge's record of the scripted player ends in the judge's own world.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string LineStarting(const std::string& output, const std::string& start) {
    for (const std::string& line : simtest::lines(output)) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return "";
}

TEST(SimReplay, AGameOfStageOneRecordedFromTheTitleClearsItEveryTime) {
    const std::string record = VERDANIA_SOURCE_DIR "/tests/hosts/sim/stage1-from-title.touches";
    const simtest::RunResult first = simtest::runSim("replay " + record, false);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(LineStarting(first.output, "stage 1:"), "stage 1: cleared at 00:17") << first.output;
    // Three seconds after the clear the game is back on the stage select.
    EXPECT_EQ(LineStarting(first.output, "screen:"), "screen: 8");
    EXPECT_EQ(LineStarting(first.output, "frames:"), "frames: 2600");
    const std::string hash = LineStarting(first.output, "hash: ");
    EXPECT_EQ(hash.size(), 6u + 16u) << first.output;
    EXPECT_EQ(simtest::runSim("replay " + record, false).output, first.output);

    // Cut short before the last Dot, the same game is still playing stage 1.
    const simtest::RunResult cut = simtest::runSim("replay " + record + " --frames 2260", false);
    EXPECT_EQ(LineStarting(cut.output, "stage 1:"), "") << cut.output;
    EXPECT_EQ(LineStarting(cut.output, "screen:"), "screen: 9");
}

TEST(SimReplay, TheJudgesRecordOfTheScriptedPlayerEndsInTheJudgesWorld) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("verdania-simreplay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const std::string record = (root / "stage8.touches").string();
    const simtest::RunResult judged =
        simtest::runSim("judge --stage 8 --seed 2 --minutes 3 --player bot --record " + record, false);
    ASSERT_EQ(judged.exitCode, 0) << judged.output;
    const simtest::RunResult replayed = simtest::runSim("replay " + record, false);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_NE(LineStarting(judged.output, "hash: "), "");
    EXPECT_EQ(LineStarting(replayed.output, "hash: "), LineStarting(judged.output, "hash: "));
    // The judge's result, told as the replay tells a stage's end.
    const std::string result = simtest::lines(judged.output).back();
    ASSERT_EQ(result.rfind("result: cleared at ", 0), 0u) << judged.output;
    EXPECT_EQ(LineStarting(replayed.output, "stage 8:"), "stage 8: cleared at " + result.substr(19));

    // A record that is not one is refused with its file and line.
    std::ofstream(root / "bad.touches") << "# verdania touches 1\n12 0 began 1\n";
    const simtest::RunResult bad = simtest::runSim("replay " + (root / "bad.touches").string());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("bad.touches:2: expected"), std::string::npos) << bad.output;
    std::filesystem::remove_all(root);
}

} // namespace
