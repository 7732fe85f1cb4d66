// Touch records: what is written reads back exactly, and a damaged record is refused with the file and
// line that are wrong.
#include "engine/input/TouchRecord.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Phase = eng::TouchRecordEvent::Phase;

// Writes through one TouchRecordWriter, closes it, then reads the same path with readTouchRecord,
// so writer and reader are checked against each other rather than against a fixed text.
TEST(TouchRecord, WhatIsWrittenReadsBackToTheSameFloats) {
    engtest::TempFolder folder;
    const std::string path = folder.path() + "touches.txt";
    eng::TouchRecordWriter writer;
    ASSERT_TRUE(writer.open(path));
    writer.header("start", "stage 7");
    writer.header("clock", "9,3");
    // A point no short decimal holds exactly.
    const eng::Vec2 odd(118.8f / 3.0f, 370.924194f);
    // The events share frames 0 and 41 in pairs, so equal frame numbers in a row must be accepted;
    // only a step backwards is refused, as the next test shows.
    writer.write({0, 0, Phase::Began, odd});
    writer.write({0, 1000, Phase::Moved, eng::Vec2(1, 2)});
    writer.write({41, 0, Phase::Ended, odd});
    writer.write({41, 1000, Phase::Cancelled, eng::Vec2(-5, 600)});
    ASSERT_TRUE(writer.close());

    eng::TouchRecord record;
    std::string error;
    ASSERT_TRUE(eng::readTouchRecord(path, record, error)) << error;
    EXPECT_EQ(record.value("start"), "stage 7");
    EXPECT_EQ(record.value("clock"), "9,3");
    // No "seed" header was written, so the look-up must hand back the fallback passed to it.
    EXPECT_EQ(record.value("seed", "default"), "default");
    // Fatal on purpose: indexing a shorter vector below would be undefined behaviour.
    ASSERT_EQ(record.events.size(), 4u);
    EXPECT_EQ(record.events[0].at.x, odd.x); // bit for bit: the replay must see the same finger
    EXPECT_EQ(record.events[0].at.y, odd.y);
    EXPECT_EQ(record.events[1].finger, 1000);
    EXPECT_EQ(record.events[1].phase, Phase::Moved);
    EXPECT_EQ(record.events[2].frame, 41);
    EXPECT_EQ(record.events[3].phase, Phase::Cancelled);
    EXPECT_EQ(record.events[3].at, eng::Vec2(-5, 600));
}

TEST(TouchRecord, RefusesADamagedRecordNamingTheLine) {
    engtest::TempFolder folder;
    const std::string path = folder.path() + "touches.txt";
    // Columns: the file's text, what the refusal says.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", ":1: empty file"},
        {"frame finger phase\n", ":1: not a touch record"},
        {"# verdania touches 1\n3 0 began 10\n", ":2: expected \"FRAME FINGER"},
        {"# verdania touches 1\n3 0 pressed 10 20\n", ":2: expected"},
        {"# verdania touches 1\n3 0 began 10 20 30\n", ":2: expected"},
        {"# verdania touches 1\n# start title\n9 0 began 1 2\n8 0 ended 1 2\n",
         ":4: frame 8 comes after frame 9"},
    };
    for (const auto& c : cases) {
        // The temporary stream truncates the previous case's text and closes at the end of this
        // statement, so the reader sees the complete file.
        std::ofstream(path) << c.text;
        eng::TouchRecord record;
        std::string error;
        EXPECT_FALSE(eng::readTouchRecord(path, record, error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the path.
        EXPECT_EQ(error.rfind(path, 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
    eng::TouchRecord record;
    std::string error;
    EXPECT_FALSE(eng::readTouchRecord(folder.path() + "missing.txt", record, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

} // namespace
