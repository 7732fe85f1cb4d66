// Stage files: the y conversions, the file names per stage, and counts and lines that do not fit.
#include "game/data/CLoadStage.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Verdania::testing {
namespace {

// Schedule lines hold time, x, y and kind, and y is stored as 600 minus the file value: 100
// becomes 500 and 700 becomes -100. Starting units have no time and another y rule: 650 becomes
// 50, 1400 becomes 800 and 300 stays 300, the distance from 600 each time.
TEST(StageFileLines, ScheduleAndStartingUnitsConvertY) {
    CLoadStage stage;
    // The last line has no closing comma and still counts as four values. Entries keep file order,
    // so time 5 stays behind time 1200.
    stage.LoadEnemyDataFromText("3\n600,400,100,110,\n1200,0,0,302,\n5,1,700,100\n", "s.dat");
    ASSERT_EQ(stage.miEnemyCount, 3);
    EXPECT_EQ(stage.mpEnemyTime, (std::vector<int>{600, 1200, 5}));
    EXPECT_EQ(stage.mpEnemyX, (std::vector<int>{400, 0, 1}));
    EXPECT_EQ(stage.mpEnemyY, (std::vector<int>{500, 600, -100}));
    EXPECT_EQ(stage.mpEnemyKind, (std::vector<int>{110, 302, 100}));
    EXPECT_EQ(stage.mpEnemySpawned, (std::vector<uint8_t>{0, 0, 0}));

    // Carriage returns and a blank line between entries must neither disturb the numbers nor use
    // up one of the 3 counted entries.
    stage.LoadInitialPositionDataFromText("3\r\n120,650,41,\r\n10,300,40,\r\n\r\n7,1400,30,\r\n", "i.dat");
    ASSERT_EQ(stage.miInitCount, 3);
    EXPECT_EQ(stage.mpInitX, (std::vector<int>{120, 10, 7}));
    EXPECT_EQ(stage.mpInitY, (std::vector<int>{50, 300, 800}));
    EXPECT_EQ(stage.mpInitKind, (std::vector<int>{41, 40, 30}));
}

// Columns: file text, entries kept, the log text that names the fault ("" = nothing logged).
struct BadStage {
    const char* mpText;
    int miKept;
    const char* mpLog;
};

TEST(StageFileLines, CountsAndLinesThatDoNotFit) {
    const BadStage cases[] = {
        {"5\n1,2,30,\n4,5,40,\n", 2, "s.dat:1: the count 5 exceeds the 2 entry lines present"},
        {"2000000000\n1,2,30,\n", 1, "the count 2000000000 exceeds the 1 entry lines present"},
        {"99999999999999\n1,2,30,\n", 0, "s.dat:1: the count line value 1 \"99999999999999\" is beyond"},
        {"-3\n1,2,30,\n", 0, "s.dat:1: the count -3 is negative"},
        {"three\n1,2,30,\n", 0, "s.dat:1: the count line value 1 \"three\" is not a number"},
        {"2\n1,2,\n4,5,40,\n", 1, "s.dat:2: starting unit only 2 of 3 values; skipped"},
        {"2\n\n1,2,30,\n\n4,x,40,\n", 1, "s.dat:5: starting unit value 2 \"x,40,\" is not a number"},
        {"1\n1,2,30,\n4,5,40,\n", 1, "s.dat:3: 1 lines after the 1 counted entries are ignored"},
        {"0\n", 0, ""},
        {"", 0, ""},
    };
    for (const BadStage& c : cases) {
        CLoadStage stage;
        eng::LogCapture log;
        stage.LoadInitialPositionDataFromText(c.mpText, "s.dat");
        EXPECT_EQ(stage.miInitCount, c.miKept) << c.mpText;
        EXPECT_EQ(stage.mpInitKind.size(), static_cast<size_t>(c.miKept)) << c.mpText;
        // An empty expected text demands a silent load: a count of 0 and a wholly empty file are
        // ordinary stages without entries.
        if (c.mpLog[0] == '\0') {
            EXPECT_TRUE(log.lines().empty()) << c.mpText;
        } else {
            EXPECT_TRUE(log.contains(c.mpLog))
                << c.mpText << " logged: " << (log.lines().empty() ? "" : log.lines()[0]);
        }
    }
}

// Columns: schedule file text, kinds kept, times kept, x kept, y kept (world), the log text.
struct ScheduleCase {
    const char* mpText;
    std::vector<int> mvKinds;
    std::vector<int> mvTimes;
    std::vector<int> mvX;
    std::vector<int> mvY;
    const char* mpLog;
};

// A wrong kind drops the whole entry, while a number outside its range is pulled to the limit and
// the entry stays. The y limit applies before the conversion: -2000000000 becomes -2000 and is
// stored as 600 + 2000 = 2600. A dropped entry must vanish from all the parallel lists together,
// because they are matched by index.
TEST(StageFileLines, ScheduleKeepsOnlyMachinesAndTheWarningWithinTheField) {
    const ScheduleCase cases[] = {
        // A plant among the machines would never leave the machine list.
        {"2\n0,480,300,40,\n60,1,2,100,\n",
         {100},
         {60},
         {1},
         {598},
         "s.dat:2: schedule entry kind 40 is a plant or an animal, not a machine; skipped"},
        {"2\n0,480,300,30,\n60,1,2,302,\n",
         {302},
         {60},
         {1},
         {598},
         "s.dat:2: schedule entry kind 30 is a plant or an animal, not a machine; skipped"},
        {"2\n0,480,300,999,\n60,1,2,116,\n",
         {116},
         {60},
         {1},
         {598},
         "s.dat:2: schedule entry kind 999 is unknown; skipped"},
        {"1\n0,1,2,104,\n", {}, {}, {}, {}, "s.dat:2: schedule entry kind 104 is unknown; skipped"},
        {"1\n-50,1,2,100,\n", {100}, {0}, {1}, {598}, "s.dat:2: schedule entry time -50 is below 0; using 0"},
        {"1\n5,2000000000,2,100,\n",
         {100},
         {5},
         {2000},
         {598},
         "s.dat:2: schedule entry x 2000000000 is above 2000; using 2000"},
        {"1\n5,1,-2000000000,100,\n",
         {100},
         {5},
         {1},
         {2600},
         "s.dat:2: schedule entry y -2000000000 is below -2000; using -2000"},
    };
    for (const ScheduleCase& c : cases) {
        CLoadStage stage;
        eng::LogCapture log;
        stage.LoadEnemyDataFromText(c.mpText, "s.dat");
        EXPECT_EQ(stage.mpEnemyKind, c.mvKinds) << c.mpText;
        EXPECT_EQ(stage.mpEnemyTime, c.mvTimes) << c.mpText;
        EXPECT_EQ(stage.mpEnemyX, c.mvX) << c.mpText;
        EXPECT_EQ(stage.mpEnemyY, c.mvY) << c.mpText;
        EXPECT_EQ(stage.miEnemyCount, static_cast<int>(c.mvKinds.size())) << c.mpText;
        EXPECT_EQ(stage.mpEnemySpawned.size(), c.mvKinds.size()) << c.mpText;
        EXPECT_TRUE(log.contains(c.mpLog)) << c.mpText;
    }
}

// Kinds are filtered the other way round from the schedule: machine kind 100 is refused, while 44
// and 35 pass. Kept entries close up, so the fourth one lands at index 1.
TEST(StageFileLines, StartingUnitsAreSeedsAndEggsOnly) {
    CLoadStage stage;
    eng::LogCapture log;
    stage.LoadInitialPositionDataFromText("4\n1,2,100,\n3,4,7,\n5,6,44,\n9000,6,35,\n", "i.dat");
    EXPECT_EQ(stage.mpInitKind, (std::vector<int>{44, 35}));
    EXPECT_EQ(stage.mpInitX, (std::vector<int>{5, 2000}));
    EXPECT_TRUE(log.contains("i.dat:2: starting unit kind 100 is not a seed or an egg; skipped"));
    EXPECT_TRUE(log.contains("i.dat:3: starting unit kind 7 is unknown; skipped"));
    EXPECT_TRUE(log.contains("i.dat:5: starting unit x 9000 is above 2000; using 2000"));
}

// The first line lacks its kind, and the gap must not be filled with a zero or a value from the
// next line. The second entry therefore lands at index 0.
TEST(StageFileLines, ShortScheduleLineSpawnsNothing) {
    CLoadStage stage;
    eng::LogCapture log;
    stage.LoadEnemyDataFromText("2\n600,400,100\n900,1,2,103,\n", "s.dat");
    ASSERT_EQ(stage.miEnemyCount, 1);
    EXPECT_EQ(stage.mpEnemyKind[0], 103);
    EXPECT_TRUE(log.contains("s.dat:2: schedule entry only 3 of 4 values; skipped"));
}

// Both loads go into one reader. Appending would leave three entries, and spawned flags kept from
// the first file would outnumber the single new entry.
TEST(StageFileLines, ReloadReplacesThePreviousStage) {
    CLoadStage stage;
    stage.LoadEnemyDataFromText("2\n1,2,3,100,\n4,5,6,101,\n", "a.dat");
    stage.LoadEnemyDataFromText("1\n7,8,9,102,\n", "b.dat");
    EXPECT_EQ(stage.miEnemyCount, 1);
    EXPECT_EQ(stage.mpEnemyKind, (std::vector<int>{102}));
    EXPECT_EQ(stage.mpEnemySpawned.size(), 1u);
}

TEST(StageFiles, StageSevenReadsItsTwoFilesFromTheStageFolder) {
    // mkdtemp writes the folder's final name over the X characters, so the pattern has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/verdania_stage_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    std::filesystem::create_directories(root + "/stage");
    std::ofstream(root + "/stage/stage7.dat") << "1\n3000,400,100,100,\n";
    std::ofstream(root + "/stage/stage_s7.dat") << "2\n100,300,30,\n200,300,40,\n";
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(root);

    CLoadStage::SetStageNum(7);
    // The world layer creates the reader as a child layer; this one is left to the autorelease pool.
    CLoadStage* reader = CLoadStage::create();
    ASSERT_NE(reader, nullptr);
    CLoadStage& stage = *reader;
    eng::LogCapture log;
    stage.LoadMissionData();
    // The whole log is compared, so a good load may write these two names and nothing more. The
    // second is logged without its folder although the file is read from stage/.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"stage/stage7.dat", "stage_s7.dat"}));
    EXPECT_EQ(stage.miEnemyCount, 1);
    EXPECT_EQ(stage.mpEnemyY[0], 500);
    EXPECT_EQ(stage.miInitCount, 2);

    // A stage without files has no entries and says which file it missed.
    CLoadStage::SetStageNum(8);
    // The same reader is used again, so its counts of 1 and 2 must fall to 0 rather than linger
    // when no file is found.
    log.clear();
    stage.LoadMissionData();
    EXPECT_EQ(stage.miEnemyCount, 0);
    EXPECT_EQ(stage.miInitCount, 0);
    EXPECT_TRUE(log.contains("stage/stage8.dat: stage file missing"));
    EXPECT_TRUE(log.contains("stage/stage_s8.dat: stage file missing"));

    // Clearing the pool gives up the reader, so stage must not be used below this line. The
    // FileUtils instance goes before the folder its root names is deleted.
    eng::AutoreleasePool::instance().clear();
    eng::FileUtils::destroyInstance();
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace Verdania::testing
