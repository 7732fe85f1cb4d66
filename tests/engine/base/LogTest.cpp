// The log formats printf-style and a capture collects lines instead of printing them.
#include "engine/base/Log.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// Logs through the engine's global functions and reads back what reached a capture, the terminal's
// stderr or the log file. Captures stack by scope: the innermost live one takes the line, and the
// outer one resumes when it is destroyed. The file and the terminal level are settings that last
// beyond a call, so the order of setting, logging and reading matters.
TEST(EngineLog, CaptureCollectsFormattedLinesAndNests) {
    eng::LogCapture outer;
    eng::log("loaded %s: %d frames", "01.plist", 42);
    {
        eng::LogCapture inner;
        eng::log("inner %.1f", 0.5);
        ASSERT_EQ(inner.lines().size(), 1u);
        EXPECT_EQ(inner.lines()[0], "inner 0.5");
    }
    eng::log("after");
    ASSERT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines()[0], "loaded 01.plist: 42 frames");
    EXPECT_TRUE(outer.contains("after"));
    EXPECT_FALSE(outer.contains("inner"));
}

TEST(EngineLog, LongLinesAreNotCut) {
    eng::LogCapture capture;
    std::string longText(3000, 'x');
    // The 3000 letters plus the bar make 3001 characters; finding the bar last shows that the tail
    // survived, not just the length.
    eng::log("%s|", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].size(), 3001u);
    EXPECT_EQ(capture.lines()[0].back(), '|');
}

TEST(EngineLog, CaptureKeepsEachLinesLevel) {
    eng::LogCapture capture;
    eng::logInfo("TouchPoint:x=%f", 1.0);
    // Plain log takes no level and is recorded as Warning.
    eng::log("stage file missing");
    ASSERT_EQ(capture.levels().size(), 2u);
    EXPECT_EQ(capture.levels()[0], eng::LogLevel::Info);
    EXPECT_EQ(capture.levels()[1], eng::LogLevel::Warning);
}

TEST(EngineLog, TheFileGetsEveryLineAndTheTerminalOnlyWhatReachesItsLevel) {
    engtest::TempFolder folder;
    const std::string path = folder.path() + "game.log";
    ASSERT_TRUE(eng::setLogFile(path));
    eng::setLogTerminalLevel(eng::LogLevel::Warning);
    // Stderr is captured once per terminal level, so the info line must be absent from the first
    // text yet present in the file.
    testing::internal::CaptureStderr();
    eng::logInfo("hana withered");
    eng::log("savedata.plist: cannot write");
    const std::string quiet = testing::internal::GetCapturedStderr();
    eng::setLogTerminalLevel(eng::LogLevel::Info);
    testing::internal::CaptureStderr();
    eng::logInfo("a tap");
    const std::string verbose = testing::internal::GetCapturedStderr();
    eng::setLogFile("");

    EXPECT_EQ(quiet, "savedata.plist: cannot write\n");
    EXPECT_EQ(verbose, "a tap\n");
    EXPECT_EQ(folder.read("game.log"), "hana withered\nsavedata.plist: cannot write\na tap\n");
}

TEST(EngineLog, ALogFileThatCannotBeOpenedIsReportedAndTheLogGoesOn) {
    eng::LogCapture capture;
    EXPECT_FALSE(eng::setLogFile("/nonexistent-folder/game.log"));
    // The failure report is itself a log line, so the capture has to exist before the open is
    // tried.
    EXPECT_TRUE(capture.contains("/nonexistent-folder/game.log: cannot write the log file"));
    eng::log("still here");
    EXPECT_TRUE(capture.contains("still here"));
}
