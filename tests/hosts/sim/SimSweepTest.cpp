// The runner's sweep: every stage asked for judged with nobody and with the scripted player, in
// parallel child processes, into the balance notes' stage table (rewritten in place, the notes around
// it kept), a CSV of every run and a population chart per stage.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SimSweep, JudgesEveryStageAskedForIntoTheTableTheCsvAndTheCharts) {
    const std::filesystem::path docs =
        std::filesystem::temp_directory_path() / ("verdania-simsweep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(docs);
    std::ofstream(docs / "balance.md") << "# Species balance\n\nWhy each number is what it is.\n";
    const std::string args =
        "sweep --stages 1,2 --seeds 1 --jobs 4 --power-profile zero --docs " + docs.string();

    const simtest::RunResult first = simtest::runSim(args, false);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string notes = Read(docs / "balance.md");
    EXPECT_EQ(notes.rfind("# Species balance\n\nWhy each number is what it is.\n", 0), 0u) << notes;
    // Columns: stage, goal, clock, power, nobody, the scripted player, its actions.
    EXPECT_NE(notes.find("| 1 | Cull 3 Dots | - | 0 | open | cleared 00:17 | 3 |"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("| 2 | Cull 5 Shrubs | - | 0 | open | cleared 00:18 | 5 |"), std::string::npos)
        << notes;

    const std::string csv = Read(docs / "balance-sweep.csv");
    const std::vector<std::string> rows = simtest::lines(csv);
    ASSERT_EQ(rows.size(), 5u) << csv;
    EXPECT_EQ(rows[0], "stage,seed,player,power,result,at,actions,end_power");
    EXPECT_EQ(rows[1].rfind("1,1,none,0,open,10:00,0,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("1,1,bot,0,cleared,00:17,3,", 0), 0u) << rows[2];

    // The scripted player's effort: cleared runs of the stage, the median actions and clear time.
    EXPECT_NE(notes.find("| 1 | 1 of 1 | 3 | 00:17 |"), std::string::npos) << notes;
    EXPECT_NE(notes.find("| 2 | 1 of 1 | 5 | 00:18 |"), std::string::npos) << notes;

    for (const char* chart : {"stage01.png", "stage02.png", "effort.png"}) {
        const std::string png = Read(docs / "balance" / chart);
        ASSERT_GT(png.size(), 8u) << chart;
        EXPECT_EQ(png.substr(1, 3), "PNG") << chart;
    }

    // A second sweep rewrites its table in place.
    ASSERT_EQ(simtest::runSim(args, false).exitCode, 0);
    const std::string again = Read(docs / "balance.md");
    EXPECT_EQ(again, notes);
    std::filesystem::remove_all(docs);
}

} // namespace
