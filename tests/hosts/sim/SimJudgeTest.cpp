// The runner's judge: a stage played on the real mission screen, by nobody or by the scripted player
// through the play field's touch handlers, ends in one result line that other tools read; strategies
// that cannot be followed are refused with the line that is wrong.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Stage and strategy files of the test's own, searched before the build's resources and the assets.
class SimJudge : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = std::filesystem::temp_directory_path() / ("verdania-simjudge-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "stage");
        std::filesystem::create_directories(mRoot / "strategy");
    }
    void TearDown() override { std::filesystem::remove_all(mRoot); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(mRoot / name) << text; }

    simtest::RunResult Judge(const std::string& args) {
        return simtest::runSim("judge " + args + " --resources " + mRoot.string() +
                                   " --resources " VERDANIA_BINARY_DIR
                                   "/resources --resources " VERDANIA_SOURCE_DIR "/assets",
                               false);
    }

    static std::string LineStarting(const std::string& output, const std::string& start) {
        for (const std::string& line : simtest::lines(output)) {
            if (line.rfind(start, 0) == 0) {
                return line;
            }
        }
        return "";
    }

    std::filesystem::path mRoot;
};

// Stage 1 clears once three Dots fell to zaps: three Dot eggs in the middle of the field.
constexpr const char* kThreeDotEggs = "3\n380,300,30,\n420,300,30,\n460,300,30,\n";

TEST_F(SimJudge, TheScriptedPlayerClearsWhatNobodyClearsAndTheResultLineComesLast) {
    Write("stage/stage1.dat", "0\n");
    Write("stage/stage_s1.dat", kThreeDotEggs);
    Write("strategy/stage01.txt", "# cull the Dots\nzap Dot\n");

    const simtest::RunResult idle = Judge("--stage 1 --seed 4 --minutes 1");
    ASSERT_EQ(idle.exitCode, 0) << idle.output;
    EXPECT_EQ(simtest::lines(idle.output).back(), "result: open at 01:00") << idle.output;
    EXPECT_EQ(LineStarting(idle.output, "player actions:"), "player actions: 0 (dialog taps 3)");

    const simtest::RunResult played = Judge("--stage 1 --seed 4 --minutes 1 --player bot --rate 1");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::string result = simtest::lines(played.output).back();
    // The eggs hatch after about 17 seconds; one zap a second culls the three Dots in three more.
    int minutes = -1;
    int seconds = -1;
    ASSERT_EQ(std::sscanf(result.c_str(), "result: cleared at %d:%d", &minutes, &seconds), 2)
        << played.output;
    EXPECT_EQ(minutes, 0);
    EXPECT_GE(seconds, 17);
    EXPECT_LE(seconds, 25);
    EXPECT_EQ(LineStarting(played.output, "player actions:"), "player actions: 3 (dialog taps 3)");
    EXPECT_EQ(LineStarting(played.output, "rule 2"), "rule 2 \"zap Dot\": 3");

    // The same arguments play the same game.
    EXPECT_EQ(Judge("--stage 1 --seed 4 --minutes 1 --player bot --rate 1").output.find(result),
              played.output.find(result));
}

TEST_F(SimJudge, ARuleThatWaitsRestsThatLongAfterEachStrike) {
    // Columns: strategy, the clock of the clear once three Dots are culled.
    Write("stage/stage1.dat", "0\n");
    Write("stage/stage_s1.dat", kThreeDotEggs);
    const struct {
        const char* text;
        int earliest, latest; // seconds
    } cases[] = {
        // The Dots hatch at about 0:17; two zaps a second cull them within two more seconds.
        {"zap Dot\n", 17, 20},
        // Five seconds' rest after each strike: the third Dot falls ten seconds after the first.
        {"zap Dot wait 5\n", 27, 30},
        // The rest is the rule's own: a second rule still strikes in the meantime.
        {"zap Dot wait 5\nzap Dot\n", 17, 20},
    };
    for (const auto& c : cases) {
        Write("strategy/stage01.txt", c.text);
        const simtest::RunResult run = Judge("--stage 1 --seed 4 --minutes 1 --player bot");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        int minutes = -1;
        int seconds = -1;
        ASSERT_EQ(std::sscanf(simtest::lines(run.output).back().c_str(), "result: cleared at %d:%d", &minutes,
                              &seconds),
                  2)
            << c.text << run.output;
        EXPECT_EQ(minutes, 0) << c.text;
        EXPECT_GE(seconds, c.earliest) << c.text;
        EXPECT_LE(seconds, c.latest) << c.text;
        EXPECT_EQ(LineStarting(run.output, "player actions:"), "player actions: 3 (dialog taps 3)") << c.text;
    }
}

TEST_F(SimJudge, ZappingTheLastFriendFailsTheStage) {
    // Stage 2 fails when no friend is left: one Shrub seed, and a player who strikes seeds.
    Write("stage/stage2.dat", "0\n");
    Write("stage/stage_s2.dat", "1\n400,300,40,\n");
    Write("strategy/seeds.txt", "zap seed\n");
    const simtest::RunResult run =
        Judge("--stage 2 --minutes 1 --player bot --strategy " + (mRoot / "strategy" / "seeds.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(simtest::lines(run.output).back(), "result: failed at 00:00") << run.output;
    EXPECT_EQ(LineStarting(run.output, "player actions:"), "player actions: 1 (dialog taps 3)");
}

TEST_F(SimJudge, ReportsEachMachineThatCameAndWhenItWent) {
    // A Peep lands at 0:01 beside a Dot egg far away.
    Write("stage/stage12.dat", "1\n60,600,300,100,\n");
    Write("stage/stage_s12.dat", "1\n100,100,30,\n");
    const simtest::RunResult run = Judge("--stage 12 --seed 1 --minutes 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("machine Peep (kind 100): in 00:01, "), std::string::npos) << run.output;
    EXPECT_NE(LineStarting(run.output, "peaks:").find("machines 1 at 00:01"), std::string::npos)
        << run.output;
    EXPECT_EQ(simtest::lines(run.output).back().rfind("result: ", 0), 0u);
}

TEST_F(SimJudge, RefusesStrategiesItCannotFollowNamingTheLine) {
    // Columns: strategy text, what the refusal says after "FILE:LINE: ".
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"zap Dott\n", "2: 'Dott' is not a family"},
        {"strike Dot\n", "2: a rule starts with 'zap'"},
        {"zap Shrub egg\n", "2: Shrub grows from a seed, not from a egg"},
        {"zap machine\n", "2: zaps never touch machines"},
        {"zap Dot near Shrub within forty\n", "2: a whole number must follow 'within'"},
        {"zap Dot if Dot under 3\n", "2: 'if Dot' needs 'below N' or 'above N'"},
        {"zap Dot from 1:5\n", "2: a time M:SS must follow 'from'"},
        {"zap Dot wait awhile\n", "2: a whole number must follow 'wait'"},
        {"zap Dot softly\n", "2: 'softly' is not one of near"},
    };
    Write("stage/stage1.dat", "0\n");
    Write("stage/stage_s1.dat", kThreeDotEggs);
    for (const auto& c : cases) {
        const std::string file = (mRoot / "strategy" / "bad.txt").string();
        Write("strategy/bad.txt", std::string("# first line is a comment\n") + c.text);
        const simtest::RunResult run = simtest::runSim("judge --stage 1 --player bot --strategy " + file);
        EXPECT_EQ(run.exitCode, 2) << c.text;
        EXPECT_NE(run.output.find(file + ":" + c.says), std::string::npos) << c.text << run.output;
    }
}

TEST(SimHelp, EveryCommandExplainsItselfAndExitsCleanly) {
    // Columns: arguments, a line the help must show.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--help", "  judge    play a stage on the real mission screen"},
        {"-h", "  world    run a stage's world with no player"},
        {"judge --help", "  --player none|bot"},
        {"world --stage 3 --help", "  --minutes M"},
        {"app --help", "  --clock H,W"},
        {"engine --help", "  --frames N"},
    };
    for (const auto& c : cases) {
        const simtest::RunResult run = simtest::runSim(c.args, false);
        EXPECT_EQ(run.exitCode, 0) << c.args;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

} // namespace
