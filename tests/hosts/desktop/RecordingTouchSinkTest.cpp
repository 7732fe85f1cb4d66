// The desktop's --record: every finger goes on into the game unchanged and is written down with the
// frame it came before, in the design points the game sees, under a header saying how the session
// started (the save's progress, the local clock it keeps).
#include "hosts/desktop/RecordingTouchSink.h"

#include "engine/director/Director.h"
#include "engine/input/TouchRecord.h"
#include "engine/scene/Scene.h"
#include "game/data/CSaveData.h"
#include "game/services/CUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Counts what reaches the game.
class CountingSink final : public eng::TouchSink {
public:
    // Adds the number of fingers, not 1 per call, so a call with two fingers counts as two.
    void touchesBegan(const std::vector<eng::FingerPoint>& f) override { began += f.size(); }
    void touchesMoved(const std::vector<eng::FingerPoint>& f) override { moved += f.size(); }
    void touchesEnded(const std::vector<eng::FingerPoint>& f) override { ended += f.size(); }
    void touchesCancelled(const std::vector<eng::FingerPoint>& f) override { cancelled += f.size(); }
    size_t began = 0, moved = 0, ended = 0, cancelled = 0;
};

TEST(RecordingTouchSink, WritesEachFingerInDesignPointsWithItsFrameAndPassesItOn) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("verdania-record-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Set before the save is written, so that the save goes into the temporary folder. The last
    // argument replaces a value already in the environment.
    setenv("VERDANIA_WRITABLE_PATH", folder.c_str(), 1);
    // This progress has to be in place before the recorder opens, as the header is expected to
    // repeat both numbers.
    Verdania::CSaveData::SetMoriPow(1234);
    Verdania::CSaveData::SetUnLockedStages(5);
    Verdania::CSaveData::SaveSaveData();

    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->getView().setFrameSize(eng::Size(1280, 800));
    // Fixed width scales 1280 frame pixels to 960 design points, a factor of 0.75. The visible
    // height is then 800 × 0.75 = 600 points, not the 544 asked for.
    director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
    director->runWithScene(eng::Scene::create());
    // Two steps after the reset put the director at frame 2, so the first touches are expected
    // under 2 and not 0.
    director->stepFrame(1.0f / 60.0f);
    director->stepFrame(1.0f / 60.0f);

    const std::string path = (folder / "touches.txt").string();
    CountingSink game;
    {
        // The inner scope destroys the recorder before the file is read back.
        desktop::RecordingTouchSink sink(game);
        ASSERT_TRUE(sink.open(path, 12)) << sink.error();
        // Two fingers in one call become two events in the record, both with the same frame.
        sink.touchesBegan({{0, 640, 400}, {1000, 0, 800}});
        // One more step, so everything below belongs to frame 3.
        director->stepFrame(1.0f / 60.0f);
        sink.touchesMoved({{0, 1280, 0}});
        sink.touchesEnded({{0, 1280, 0}});
        sink.touchesCancelled({{1000, 0, 800}});
    }
    EXPECT_EQ(game.began, 2u);
    EXPECT_EQ(game.moved, 1u);
    EXPECT_EQ(game.ended, 1u);
    EXPECT_EQ(game.cancelled, 1u);

    eng::TouchRecord record;
    std::string error;
    ASSERT_TRUE(eng::readTouchRecord(path, record, error)) << error;
    EXPECT_EQ(record.value("start"), "title");
    EXPECT_EQ(record.value("frame"), "1280x800");
    EXPECT_EQ(record.value("power"), "1234");
    EXPECT_EQ(record.value("unlocked"), "5");
    // Two steps before the recording and one during it: the count runs from the director's reset,
    // not from the opening of the file.
    EXPECT_EQ(record.value("frames"), "3");
    EXPECT_EQ(record.value("opens"), "stage 12");
    // The session keeps the clock it started with, and the header says which.
    const Verdania::CUtil* util = Verdania::getMyUtil();
    EXPECT_EQ(record.value("clock"), std::to_string(util->getHour()) + "," + std::to_string(util->getWday()));

    using Phase = eng::TouchRecordEvent::Phase;
    // An assertion, because the loop below indexes the events by the expected table.
    ASSERT_EQ(record.events.size(), 5u);
    // Columns: frame, finger, phase, design x, design y.
    const struct {
        long frame;
        int finger;
        Phase phase;
        float x, y;
    } expected[] = {
        {2, 0, Phase::Began, 480, 300}, {2, 1000, Phase::Began, 0, 0},     {3, 0, Phase::Moved, 960, 600},
        {3, 0, Phase::Ended, 960, 600}, {3, 1000, Phase::Cancelled, 0, 0},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(record.events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(record.events[i].finger, expected[i].finger) << i;
        EXPECT_EQ(record.events[i].phase, expected[i].phase) << i;
        EXPECT_EQ(record.events[i].at, eng::Vec2(expected[i].x, expected[i].y)) << i;
    }

    // The clock provider, the util object and the director are shared by the whole process, so
    // they are put back for the tests that follow.
    Verdania::CUtil::SetClockProvider({});
    Verdania::ReleasemUtil();
    director->reset();
    unsetenv("VERDANIA_WRITABLE_PATH");
    std::filesystem::remove_all(folder);
}

} // namespace
