// Visual effects: each type lives, grows, shrinks and falls as its table says.
#include "game/units/lifecycle/CUnitEffect.h"

#include "../../WorldFixture.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Verdania {
namespace {

class EffectLife : public WorldFixture {
protected:
    // Steps until the effect has left the effect list; answers the number of steps it was stepped.
    int StepsUntilGone(CUnitEffect* effect, int limit = 20000) {
        for (int steps = 1; steps <= limit; ++steps) {
            StepTicks(1);
            if (!util().mpEffectList->Contains(effect)) {
                return steps;
            }
        }
        return -1;
    }
};

TEST_F(EffectLife, EachTypeEndsWhenItsLifeOrItsScaleRunsOut) {
    BuildWorld("", "");
    // Columns: kind, type, starting scale, steps of one tick it is stepped before it leaves.
    struct Case {
        int kind, type;
        float scale;
        int steps;
    } cases[] = {
        {294, 4, 1.0f, 2},   // a beam segment ends in the step after its only tick
        {292, 2, 1.0f, 3},   // the muzzle flash shows for two ticks
        {291, 1, 1.0f, 31},  // hit sparks: 30 ticks
        {304, 12, 0.7f, 36}, // smoke shrinks 0.02 a tick and ends when its scale is gone
        {290, 0, 0.1f, 13},
    };
    for (const Case& c : cases) {
        CUnitEffect* effect =
            CUnitEffect::CreateEffect(c.kind, c.type, c.scale, 400, 300, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(StepsUntilGone(effect), c.steps) << "kind " << c.kind << " type " << c.type;
    }
}

TEST_F(EffectLife, SparksBurstUpwardThenFallAndShrinkToNothing) {
    BuildWorld("", "");
    CUnitEffect* spark = CUnitEffect::CreateEffect(291, 1, 1.0f, 400, 300, 0, 0, 0, -4.0f, 0, 0);
    float highest = spark->mfY;
    for (int i = 0; i < 29; ++i) {
        StepTicks(1);
        highest = std::max(highest, spark->mfY);
    }
    EXPECT_GT(highest, 330.0f);
    EXPECT_LT(spark->mfY, highest);
    EXPECT_EQ(spark->mfScale, 0.0f);
    EXPECT_TRUE(util().mpEffectList->Contains(spark));
}

TEST_F(EffectLife, TypesWithoutMotionStayPut) {
    BuildWorld("", "");
    CUnitEffect* flash = CUnitEffect::CreateEffect(292, 2, 1.0f, 100, 100, 0, 0, 0, 0, 0, 0);
    StepTicks(1);
    EXPECT_EQ(flash->mfX, 100.0f);
    EXPECT_EQ(flash->mfY, 100.0f);
    EXPECT_EQ(flash->mfScale, 1.0f);
}

} // namespace
} // namespace Verdania
