// Roobix: wandering without victims, two hunters stepping apart, and the cadence of its blows.
#include "game/units/enemies/CUnitDainichi.h"

#include "MachineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Verdania {
namespace {

class RoobixBehaviour : public MachineFixture {};

TEST_F(RoobixBehaviour, WithoutVictimsItKeepsWanderingNearWhereItIs) {
    BuildWorld("", "");
    CUnitTeki* roobix = Machine(110, 400, 300);
    float minX = 400, maxX = 400, minY = 300, maxY = 300;
    for (int t = 0; t < 6000; ++t) {
        StepTicks(1);
        ASSERT_NE(roobix->miUnitState, 2) << "tick " << t;
        minX = std::min(minX, roobix->mfX);
        maxX = std::max(maxX, roobix->mfX);
        minY = std::min(minY, roobix->mfY);
        maxY = std::max(maxY, roobix->mfY);
    }
    EXPECT_EQ(roobix->mpFoodTarget, nullptr);
    // It moved about, yet never walked off the field: a hunter with nothing to hunt goes back to
    // picking wander points instead of keeping its last heading for ever.
    EXPECT_GT(maxX - minX + maxY - minY, 40.0f);
    EXPECT_GE(minX, -60.0f);
    EXPECT_LE(maxX, 860.0f);
    EXPECT_GE(minY, -60.0f);
    EXPECT_LE(maxY, 660.0f);
}

TEST_F(RoobixBehaviour, AVictimBeyondFiveHundredIsNeverTaken) {
    BuildWorld("", "");
    CUnitTeki* roobix = Machine(110, 100, 300);
    CUnitBase* far = Inhabitant(40, 100 + 501, 300);
    StepTicks(1);
    EXPECT_EQ(roobix->mpFoodTarget, nullptr);
    CUnitBase* near = Inhabitant(30, 100 + 499, 300);
    StepTicks(1);
    EXPECT_EQ(roobix->mpFoodTarget, near);
    EXPECT_EQ(far->mfLife, 1000.0f);
}

TEST_F(RoobixBehaviour, TwoHuntersOfOneVictimStepApart) {
    BuildWorld("", "");
    CUnitTeki* a = Machine(110, 300, 300);
    CUnitTeki* b = Machine(110, 310, 300);
    Inhabitant(30, 500, 300);
    a->miUnitState = 1;
    b->miUnitState = 1;
    // Each is the other's nearest neighbour, so both step away for the first 30 ticks of every 100,
    // still facing the victim; without that they would march side by side 10 apart.
    StepTicks(30);
    EXPECT_GT(b->mfX - a->mfX, 25.0f);
    EXPECT_GT(std::cos(a->mfTargetAngle), 0.98f);
    EXPECT_GT(std::cos(b->mfTargetAngle), 0.98f);
    const float apart = b->mfX - a->mfX;
    StepTicks(40);
    // From tick 30 on they close in on the victim side by side again.
    EXPECT_NEAR(b->mfX - a->mfX, apart, 1.0f);
    EXPECT_GT(a->mfX, 300.0f);
}

TEST_F(RoobixBehaviour, BesideItsVictimItStrikesOnceEverySixtyOneTicksAtTickForty) {
    BuildWorld("", "");
    CUnitTeki* roobix = Machine(110, 400, 300);
    CUnitBase* victim = Inhabitant(40, 420, 300, 1000.0f);
    roobix->miUnitState = 1;
    std::vector<int> blows;
    float life = victim->mfLife;
    for (int t = 1; t <= 200; ++t) {
        StepTicks(1);
        if (victim->mfLife != life) {
            EXPECT_FLOAT_EQ(life - victim->mfLife, 100.0f);
            blows.push_back(t);
            life = victim->mfLife;
        }
    }
    EXPECT_EQ(blows, (std::vector<int>{40, 101, 162}));
    EXPECT_EQ(roobix->mfX, 400.0f) << "it stands still while striking";
}

TEST_F(RoobixBehaviour, AVictimKilledByTheBlowIsForgotten) {
    BuildWorld("", "");
    CUnitTeki* roobix = Machine(110, 400, 300);
    CUnitBase* victim = Inhabitant(40, 420, 300, 90.0f);
    roobix->miUnitState = 1;
    StepTicks(40);
    EXPECT_LT(victim->mfLife, 0.0f);
    EXPECT_EQ(roobix->mpFoodTarget, nullptr);
}

} // namespace
} // namespace Verdania
