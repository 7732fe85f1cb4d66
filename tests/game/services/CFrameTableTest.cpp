// A family's frame table: each frame found by sheet and number, and never a frame the cache let go of.
#include "game/services/CFrameTable.h"

#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace Verdania {
namespace {

void TestName(char* out, std::size_t size, int sheet, int number, const void* context) {
    std::snprintf(out, size, "%s%d_%02d.png", static_cast<const char*>(context), sheet + 1, number);
}

class FrameTable : public ::testing::Test {
protected:
    void TearDown() override { eng::SpriteFrameCache::destroyInstance(); }

    // A hand-made frame under a name; the cache holds the only reference.
    static eng::SpriteFrame* AddFrame(const char* name) {
        auto* frame = new eng::SpriteFrame();
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        frame->release();
        return frame;
    }
};

TEST_F(FrameTable, FindsFramesBySheetAndNumberAndFollowsTheCacheWhenItChanges) {
    eng::SpriteFrame* walk = AddFrame("fam3_07.png");
    eng::SpriteFrame* far = AddFrame("fam1_123.png");
    CFrameTable table(&TestName, "fam");
    EXPECT_EQ(table.Find(2, 7), walk);
    EXPECT_EQ(table.Find(2, 7), walk);
    EXPECT_EQ(table.Find(2, 8), nullptr);
    // Past the table's range the name is looked up each time.
    EXPECT_EQ(table.Find(0, 123), far);
    EXPECT_EQ(table.Find(-1, 7), nullptr);

    // A dropped frame is freed: the table must not hand it out, and finds a frame added later.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("fam3_07.png");
    EXPECT_EQ(table.Find(2, 7), nullptr);
    eng::SpriteFrame* again = AddFrame("fam3_07.png");
    eng::SpriteFrame* late = AddFrame("fam3_08.png");
    EXPECT_EQ(table.Find(2, 7), again);
    EXPECT_EQ(table.Find(2, 8), late);
}

} // namespace
} // namespace Verdania
