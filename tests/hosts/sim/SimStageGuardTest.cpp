// The authored stages judged as they ship: a stage that nobody can clear by waiting still clears for
// the scripted player, so a change to a species row or a stage file that makes it trivial or out of
// reach shows here.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SimStageGuard, AuthoredStagesNeedThePlayerAndThePlayerCanClearThem) {
    // Columns: stage, seed, forest power carried in, game minutes judged, how the judge's last line
    // starts with nobody playing and with the scripted player, and a machine the scripted player must
    // have destroyed (a campaign is judged only until its boss has fallen, to keep the run short).
    const struct {
        int stage;
        int seed;
        int power;
        int minutes;
        const char* idle;
        const char* played;
        const char* destroyed;
    } cases[] = {
        // the zap tutorial: three Dots culled
        {1, 1, 0, 1, "result: open at ", "result: cleared at ", nullptr},
        // breeding ten Dots from eight eggs with two Ellypses hunting them
        {21, 3, 3000, 6, "result: open at ", "result: cleared at ", nullptr},
        // the first machine: a meadow left alone grows no fighter and the Peep still stands past the
        // clock; the player's Greenroof finishes it in time
        {7, 1, 3300, 6, "result: open at 06:00", "result: cleared at 05:00", nullptr},
        // AwfulTower: its escort eats a forest left alone; the player's Greenroofs bring the boss down
        // and the forest still stands
        {55, 2, 48000, 6, "result: failed at ", "result: open at 06:00",
         "machine AwfulTower (kind 114): in 03:00, out "},
    };
    for (const auto& c : cases) {
        const std::string args =
            "judge --stage " + std::to_string(c.stage) + " --seed " + std::to_string(c.seed) + " --power " +
            std::to_string(c.power) + " --minutes " + std::to_string(c.minutes) +
            " --resources " VERDANIA_BINARY_DIR "/resources --resources " VERDANIA_SOURCE_DIR "/assets";
        const simtest::RunResult idle = simtest::runSim(args + " --player none", false);
        ASSERT_EQ(idle.exitCode, 0) << idle.output;
        EXPECT_EQ(simtest::lines(idle.output).back().rfind(c.idle, 0), 0u)
            << "stage " << c.stage << " with nobody playing:\n"
            << idle.output;

        const simtest::RunResult played = simtest::runSim(args + " --player bot", false);
        ASSERT_EQ(played.exitCode, 0) << played.output;
        EXPECT_EQ(simtest::lines(played.output).back().rfind(c.played, 0), 0u)
            << "stage " << c.stage << " with the scripted player:\n"
            << played.output;
        if (c.destroyed != nullptr) {
            EXPECT_NE(played.output.find(c.destroyed), std::string::npos)
                << "stage " << c.stage << " with the scripted player:\n"
                << played.output;
        }
    }
}

} // namespace
