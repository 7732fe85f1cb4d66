// Eggs: family changes, the burst and hatching.
#include "game/units/lifecycle/CUnitEgg.h"

#include "../../WorldFixture.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

// Lays eggs in a small world, sets their food counters by hand, steps the world and reads back
// family, row, food and list sizes. A family change rewrites the egg in place, so those tests keep
// the pointer and read it after the step. Hatching and vanishing take the egg off its list, so
// there only the lists and the recorded sounds are looked at.
class EggHatching : public WorldFixture {
protected:
    CUnitEgg* LayEgg(int ashu, float x, float y) { return CUnitEgg::CreateEgg(ashu, x, y, util().mpEggList); }
};

TEST_F(EggHatching, ADotEggHatchesADotWithAFlash) {
    BuildWorld("", "");
    LayEgg(0, 400, 300);
    StepTicks(1002);
    EXPECT_EQ(util().mpEggList->GetCount(), 0);
    ASSERT_EQ(util().mpTenList->GetCount(), 1);
    EXPECT_EQ(util().mpTenList->Get(0)->miAshu, 0);
    EXPECT_GE(util().mpEffectList->CountKindTwo(290), 1);
}

TEST_F(EggHatching, AnEggAboveTheHatchingBandVanishesSilently) {
    BuildWorld("", "");
    LayEgg(0, 400, 545);
    StepTicks(1001);
    // Cleared after step 1001, so that the empty sound list below speaks for step 1002 alone.
    audio().clearCalls();
    StepTicks(1);
    EXPECT_EQ(util().mpEggList->GetCount(), 0);
    EXPECT_EQ(util().mpTenList->GetCount(), 0);
    EXPECT_TRUE(PlayedEffects().empty());
}

TEST_F(EggHatching, OneBlueAndTwoRedMakeADotEggAnOozyThenAnEllypsEgg) {
    BuildWorld("", "");
    CUnitEgg* egg = LayEgg(0, 400, 300);
    egg->miBlueFood = 1;
    egg->miRedFood = 2;
    // One blue takes family 30 to 31, then the two red take it to 32 in the same step, so the
    // first change must leave the red count standing.
    StepTicks(1);
    EXPECT_EQ(egg->miKindTwo, 32);
    EXPECT_EQ(egg->miAshu, 10);
    EXPECT_EQ(egg->miBlueFood, 0);
    EXPECT_EQ(egg->miRedFood, 0);
}

TEST_F(EggHatching, FoodIsCountedAgainFromZeroAfterEachChange) {
    BuildWorld("", "");
    CUnitEgg* egg = LayEgg(0, 400, 300);
    egg->miBlueFood = 1;
    StepTicks(1);
    EXPECT_EQ(egg->miKindTwo, 31);
    egg->miBlueFood = 1;
    StepTicks(1);
    EXPECT_EQ(egg->miKindTwo, 31);
    egg->miBlueFood = 2;
    StepTicks(1);
    EXPECT_EQ(egg->miKindTwo, 33);
    EXPECT_EQ(egg->miAshu, 14);
}

TEST_F(EggHatching, ARexEggGivenFourRedTurnsBackIntoADotAndScattersTwelveEggs) {
    BuildWorld("", "");
    CUnitEgg* egg = LayEgg(22, 400, 40);
    egg->miRedFood = 4;
    StepTicks(1);
    EXPECT_EQ(egg->miKindTwo, 30);
    EXPECT_EQ(util().mpEggList->GetCount(), 13);
    int belowFloor = 0;
    // The loop also meets the burst egg itself, which adds nothing at y 40. The number below 20
    // differs by scatter and is therefore counted: with 5 of them, 8 eggs remain.
    for (CUnitBase* child : *util().mpEggList) {
        EXPECT_LE(std::fabs(child->mfX - 400.0f), 30.0f);
        belowFloor += child->mfY < 20.0f ? 1 : 0;
    }
    // The ones that landed below the floor are gone after their first step.
    StepTicks(1);
    EXPECT_EQ(util().mpEggList->GetCount(), 13 - belowFloor);
}

TEST_F(EggHatching, RawberryEggsNeverChangeAndMotherHeadramEggsAreHeadramEggs) {
    BuildWorld("", "");
    CUnitEgg* berry = LayEgg(4, 400, 300);
    berry->miBlueFood = 9;
    berry->miRedFood = 9;
    CUnitEgg* mother = LayEgg(19, 300, 300);
    StepTicks(1);
    EXPECT_EQ(berry->miKindTwo, 35);
    EXPECT_EQ(berry->miAshu, 4);
    EXPECT_EQ(mother->miAshu, 14);
    EXPECT_EQ(mother->miKindTwo, 33);
}

} // namespace
} // namespace Verdania
