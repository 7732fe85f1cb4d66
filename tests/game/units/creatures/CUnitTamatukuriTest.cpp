// Oozies: a spit at most once per action and only at machines on the ground, backing away while they
// spit; the short stop before a bite.
#include "game/units/creatures/CUnitTamatukuri.h"

#include "../ParameterRowOverride.h"
#include "../StandInMachine.h"
#include "CreatureFixture.h"
#include "engine/scene/Sprite.h"
#include "game/units/plants/CUnitHana.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

class OozyFamily : public CreatureFixture {
protected:
    // An Oozy 100 from a machine at height `z`, watched for 200 ticks.
    ShotWatch WatchSpits(float z) {
        BuildWorld("", "");
        CUnitBase* machine = AddStandInMachine(100, 500, 300, z);
        auto* oozy = Creature<CUnitTamatukuri>(31, 6, 400, 300);
        return WatchShots(oozy, machine, 140, 200);
    }
};

TEST_F(OozyFamily, SpitsOncePerActionAtAMachineOnTheGround) {
    const ShotWatch watch = WatchSpits(0.0f);
    EXPECT_GE(watch.actions, 3);
    EXPECT_EQ(watch.shots, watch.actions);
    EXPECT_TRUE(watch.backedAway);
}

TEST_F(OozyFamily, BacksAwayFromAFlyingMachineButNeverSpitsAtIt) {
    // Given the power to fight flyers, the Oozy takes one for its enemy and plays its spit.
    ParameterRowOverride antiAir(6, [](CharParaRecord& r) { r.miPowerAir = 10; });
    const ShotWatch watch = WatchSpits(-20.0f);
    EXPECT_GE(watch.actions, 3);
    EXPECT_EQ(watch.shots, 0);
    EXPECT_TRUE(watch.backedAway);
}

TEST_F(OozyFamily, StopsWithinItsReachButBitesFromItsSquaredReach) {
    BuildWorld("", "");
    ParameterRowOverride noRegrowth(30, [](CharParaRecord& r) { r.mfGrowth = 0.0f; });
    // The Oozy's reach is 100: it walks on until the squared distance is below 100 (10 away), and the
    // bite still lands if the Shrub has drifted up to 100 away in the meantime.
    auto* shrub = new CUnitHana(30, 460, 300);
    shrub->mfScale = 0.8f;
    util().mpHanaList->Add(shrub);
    auto* oozy = Creature<CUnitTamatukuri>(31, 6, 400, 300);
    oozy->mfLife = 40.0f;
    StepUntil([&] { return oozy->miAnimMode == 1; });
    ASSERT_EQ(oozy->miAnimMode, 1);
    EXPECT_LT(std::hypot(shrub->mfX - oozy->mfX, shrub->mfY - oozy->mfY), 10.0f);
    shrub->mfX = oozy->mfX + 90.0f;
    shrub->mfY = oozy->mfY;
    StepUntil([&] { return oozy->miAnimMode == 0; });
    EXPECT_NEAR(shrub->mfScale, 0.7f, 1e-5f) << "the bite landed from 90 away";
    EXPECT_EQ(shrub->mpSprite->getScaleX(), 0.8f) << "the Shrub shows its new size only when it applies it";
}

} // namespace
} // namespace Verdania
