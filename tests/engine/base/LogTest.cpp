// The log formats printf-style and a capture collects lines instead of printing them.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

// Captures stack: the newest one alive receives every line, and when inner is destroyed at the end
// of its block, "after" goes to outer again, leaving it two lines and no trace of "inner".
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
    // 3000 characters plus the bar make 3001; the bar comes last, so a cut tail would lose it.
    eng::log("%s|", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].size(), 3001u);
    EXPECT_EQ(capture.lines()[0].back(), '|');
}
