// The runner's world command: a stage's world with no player, a population row per game minute, the
// same hash for the same arguments (a different seed grows a different world), and clear refusals.
#include "tests/hosts/sim/SimRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) {
        if (!field.empty()) {
            fields.push_back(field);
        }
    }
    return fields;
}

// The report without its timing line, which is the one part that may differ between equal runs.
std::string WithoutTiming(const std::string& output) {
    std::string kept;
    for (const std::string& line : simtest::lines(output)) {
        if (line.rfind("ticks: ", 0) != 0) {
            kept += line + "\n";
        }
    }
    return kept;
}

std::string HashOf(const std::string& output) {
    for (const std::string& line : simtest::lines(output)) {
        if (line.rfind("hash: ", 0) == 0) {
            return line.substr(6);
        }
    }
    return "";
}

// A stage folder of the test's own, searched before the build's resources and the authored assets.
class SimWorldRun : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = std::filesystem::temp_directory_path() / ("verdania-simworld-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mRoot / "stage");
    }
    void TearDown() override { std::filesystem::remove_all(mRoot); }

    std::string Resources() const {
        return "--resources " + mRoot.string() +
               " --resources " VERDANIA_BINARY_DIR "/resources --resources " VERDANIA_SOURCE_DIR "/assets";
    }

    std::filesystem::path mRoot;
};

} // namespace

TEST_F(SimWorldRun, SameArgumentsGiveTheSameWorldAndAnotherSeedAnother) {
    // A big meadow of seeds and eggs, and forest power enough for every variant: each germination and
    // hatching is a draw from the generator.
    const std::string args = "world --stage 27 --minutes 2 --hour 9 --weekday 3 --power 60000";
    const simtest::RunResult first = simtest::runSim(args + " --seed 11", false);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string hash = HashOf(first.output);
    ASSERT_EQ(hash.size(), 16u) << first.output;

    const simtest::RunResult again = simtest::runSim(args + " --seed 11", false);
    EXPECT_EQ(WithoutTiming(again.output), WithoutTiming(first.output));

    const simtest::RunResult other = simtest::runSim(args + " --seed 12", false);
    ASSERT_EQ(other.exitCode, 0) << other.output;
    EXPECT_NE(HashOf(other.output), hash);
}

TEST_F(SimWorldRun, PrintsTheStageStartAndARowPerMinuteAlsoAsCsv) {
    std::ofstream(mRoot / "stage" / "stage901.dat") << "1\n30,400,100,100,\n";
    std::ofstream(mRoot / "stage" / "stage_s901.dat")
        << "4\n100,300,40,\n200,300,40,\n300,300,30,\n400,300,33,\n";
    const std::string csvPath = (mRoot / "rows.csv").string();
    const simtest::RunResult run =
        simtest::runSim("world --stage 901 --minutes 2 --seed 3 --csv " + csvPath + " " + Resources());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = simtest::lines(run.output);
    // Header, minutes 0-2, the final counts, the species rows, the timing and the hash, and nothing
    // else on either stream: the game's commentary (the files it reads, each withering Shrub) stays in
    // the log.
    ASSERT_EQ(lines.size(), 8u) << run.output;
    const std::vector<std::string> header = Fields(lines[0], ' ');
    ASSERT_EQ(header.size(), 19u) << lines[0];
    EXPECT_EQ(header[0], "minute");
    EXPECT_EQ(header[1], "seeds");
    EXPECT_EQ(header[2], "eggs");
    EXPECT_EQ(header[17], "machines");
    EXPECT_EQ(header[18], "power");

    // Minute 0 is the stage as its file starts it: two seeds, two eggs, nothing else yet.
    const std::vector<std::string> start = Fields(lines[1], ' ');
    ASSERT_EQ(start.size(), header.size());
    EXPECT_EQ(start[0], "0");
    EXPECT_EQ(start[1], "2");
    EXPECT_EQ(start[2], "2");
    for (size_t i = 3; i < start.size(); ++i) {
        EXPECT_EQ(start[i], "0") << header[i];
    }
    EXPECT_EQ(Fields(lines[2], ' ')[0], "1");
    EXPECT_EQ(Fields(lines[3], ' ')[0], "2");

    // The final counts repeat the last row by name.
    const std::vector<std::string> last = Fields(lines[3], ' ');
    std::string expected = "final:";
    for (size_t i = 1; i < header.size(); ++i) {
        expected += (i == 1 ? " " : ", ") + header[i] + " " + last[i];
    }
    EXPECT_EQ(lines[4], expected);

    // The families carry the names players see, in the book's order.
    const std::vector<std::string> families(header.begin() + 3, header.begin() + 14);
    EXPECT_EQ(families, (std::vector<std::string>{"Shrub", "Orchard", "Greenroof", "Palm", "Trench", "Dot",
                                                  "Rawberry", "Oozy", "Ellyps", "Headram", "Rex"}));

    // Without forest power every Shrub is of the base species, so the most Shrubs seen at once is the
    // largest Shrub count of the minute rows, and the species line names it as the book does.
    const size_t hana =
        static_cast<size_t>(std::find(header.begin(), header.end(), "Shrub") - header.begin());
    ASSERT_LT(hana, header.size());
    int mostShrubs = 0;
    for (size_t row = 1; row <= 3; ++row) {
        mostShrubs = std::max(mostShrubs, std::stoi(Fields(lines[row], ' ')[hana]));
    }
    ASSERT_GT(mostShrubs, 0);
    EXPECT_EQ(lines[5].rfind("species rows, most at once:", 0), 0u) << lines[5];
    EXPECT_NE((lines[5] + ",").find(" Shrub " + std::to_string(mostShrubs) + ","), std::string::npos)
        << lines[5];
    EXPECT_EQ(lines[6].rfind("ticks: 7200 in ", 0), 0u) << lines[6];
    EXPECT_EQ(lines[7].rfind("hash: ", 0), 0u) << lines[7];

    // The CSV holds the same header and rows.
    std::ifstream csvFile(csvPath);
    std::stringstream csv;
    csv << csvFile.rdbuf();
    const std::vector<std::string> rows = simtest::lines(csv.str());
    ASSERT_EQ(rows.size(), 4u) << csv.str();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Fields(rows[i], ','), Fields(lines[i], ' ')) << "row " << i;
    }
}

TEST_F(SimWorldRun, RefusesWhatItCannotRun) {
    // Columns: arguments, exit code, text the output must contain.
    const struct {
        std::string args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"world", 2, "needs --stage N and --minutes M"},
        {"world --stage 7", 2, "needs --stage N and --minutes M"},
        {"world --stage 7 --minutes x", 2, "malformed option '--minutes'"},
        {"world --stage 7 --minutes 1 --hour 24", 2, "malformed option '--hour'"},
        {"world --stage 7 --minutes 1 --weekday 7", 2, "malformed option '--weekday'"},
        {"world --stage 7 --minutes 1 --seed", 2, "malformed option '--seed'"},
        {"world --stage 9876 --minutes 1", 2, "stage 9876 has neither stage/stage9876.dat"},
        {"world --stage 7 --minutes 1 --csv " + (mRoot / "no-such-folder" / "rows.csv").string(), 1,
         "cannot write"},
    };
    for (const auto& c : cases) {
        const simtest::RunResult run = simtest::runSim(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
        EXPECT_EQ(run.output.find("hash: "), std::string::npos) << c.args;
    }

    // A CSV that cannot take the rows fails the run once it is over, rather than passing for written.
    const simtest::RunResult full = simtest::runSim("world --stage 7 --minutes 0 --csv /dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.output.find("writing '/dev/full' failed"), std::string::npos) << full.output;
}
