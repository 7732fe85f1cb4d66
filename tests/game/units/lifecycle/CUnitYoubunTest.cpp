// Nutrients and remains: the food cycle from a corpse or withered plant into a seed or egg.
#include "game/units/lifecycle/CUnitYoubun.h"

#include "../../WorldFixture.h"
#include "game/data/CharPara.h"
#include "game/forest/CUnitCreate.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitEgg.h"
#include "game/units/lifecycle/CUnitKare.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/lifecycle/CUnitShitai.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

// Food is laid at a chosen distance from a seed or egg, and the world is then stepped, so choosing
// a target, drifting and being counted are tested together.
class FoodCycle : public WorldFixture {};

TEST_F(FoodCycle, ANutrientDriftsIntoANearbySeedAndIsCounted) {
    BuildWorld("", "");
    CUnitSeed* seed = CUnitSeed::CreateSeed(30, 400, 300, true, util().mpSeedList);
    // The flag picks the colour: true is red food, false is blue. It starts 30 away, within reach
    // of the seed.
    CUnitYoubun* food = CUnitYoubun::CreateYoubun(true, 430, 300);
    StepTicks(30);
    EXPECT_LT(food->mfX, 430.0f);
    StepTicks(80);
    EXPECT_EQ(util().mpYoubunList->GetCount(), 0);
    EXPECT_EQ(seed->miRedFood, 1);
    EXPECT_EQ(seed->miBlueFood, 0);
}

TEST_F(FoodCycle, ANutrientSixtyAwayNeverMovesAndFadesAfterTwoThousandTicks) {
    BuildWorld("", "");
    CUnitSeed::CreateSeed(30, 400, 300, true, util().mpSeedList);
    CUnitYoubun* food = CUnitYoubun::CreateYoubun(false, 460, 300);
    // Stops while the seed is still waiting, so the food lies still because of the distance and
    // not for want of a seed.
    StepTicks(900);
    EXPECT_EQ(food->mfX, 460.0f);
    // The seed sprouts at 1001; the shrub it leaves is no target, and the food lies on until it fades.
    StepTicks(1100);
    EXPECT_TRUE(util().mpYoubunList->Contains(food));
    // By now 2000 ticks have passed with the food still listed; it has to fade within these 20.
    StepTicks(20);
    EXPECT_EQ(util().mpYoubunList->GetCount(), 0);
}

TEST_F(FoodCycle, BetweenASeedAndAnEggAtEqualDistanceTheSeedWins) {
    BuildWorld("", "");
    CUnitSeed* seed = CUnitSeed::CreateSeed(30, 380, 300, true, util().mpSeedList);
    CUnitEgg* egg = CUnitEgg::CreateEgg(0, 420, 300, util().mpEggList);
    // Exactly 20 from both, so distance cannot decide between them.
    CUnitYoubun::CreateYoubun(false, 400, 300);
    StepTicks(1);
    EXPECT_EQ(util().mpYoubunList->Get(0)->mpFeedTarget, seed);
    StepTicks(200);
    EXPECT_EQ(egg->miBlueFood, 0);
    // One blue food and an unchanged family give 1 + 40 - 40 = 1. A changed kind would shift the
    // sum unless the counter moved to match.
    EXPECT_EQ(seed->miBlueFood + seed->miKindTwo - 40, 1 + 0);
}

TEST_F(FoodCycle, RawberryEggsReceiveNoFood) {
    BuildWorld("", "");
    CUnitEgg* berry = CUnitEgg::CreateEgg(4, 400, 300, util().mpEggList);
    // Only 2 away, so distance cannot be why the egg is passed over; the food must not even take
    // it as a target.
    CUnitYoubun* food = CUnitYoubun::CreateYoubun(false, 402, 300);
    StepTicks(100);
    EXPECT_EQ(berry->miBlueFood, 0);
    EXPECT_EQ(food->mpFeedTarget, nullptr);
}

TEST_F(FoodCycle, FoodWhoseSeedIsGoneGrowsBackOnceAndWaitsAtThatSize) {
    BuildWorld("", "");
    CUnitSeed* seed = CUnitSeed::CreateSeed(30, 400, 300, true, util().mpSeedList);
    CUnitYoubun* food = CUnitYoubun::CreateYoubun(false, 401, 300);
    // The food shrinks while the seed takes it in; the test catches it partly eaten, before it is
    // counted and gone.
    StepUntil([&] { return food->mfScale < 0.5f; }, 100);
    const float shrunk = food->mfScale;
    ASSERT_GT(shrunk, 0.3f);
    seed->Retire(); // zapped, say
    StepTicks(1);
    // In the step its seed left, the food grows back a little; then it has no target and keeps its size.
    EXPECT_NEAR(food->mfScale, shrunk + 0.05f, 1e-4f);
    // The food must let go of the retired seed, or later steps would go on feeding a unit that has
    // left.
    EXPECT_EQ(food->mpFeedTarget, nullptr);
    StepTicks(50);
    EXPECT_NEAR(food->mfScale, shrunk + 0.05f, 1e-4f);
    EXPECT_TRUE(util().mpYoubunList->Contains(food));
}

class Remains : public WorldFixture {
protected:
    // A dead Dot of `ashu` whose animation already plays on the death row.
    CUnitShitai* Corpse(int ashu, float x, float y) {
        // The Dot is put in its list first, as in a running world, so the tests can check that it
        // leaves that list when the corpse takes its place.
        CUnitBase* dot = GetGLUnitCreate()->CreateUnit(30, ashu, x, y);
        util().mpTenList->Add(dot);
        return CUnitShitai::CreateFrom(dot);
    }
};

TEST_F(Remains, ACorpseDecaysAfterThreeHundredTicksIntoItsRowsFood) {
    BuildWorld("", "");
    // The expected amounts are read from the row itself, so the test still holds when the table's
    // drops are changed.
    const CharParaRecord& row = getMyChar()->GetRow(0);
    CUnitShitai* corpse = Corpse(0, 400, 300);
    StepTicks(1);
    EXPECT_EQ(util().mpTenList->GetCount(), 0);
    EXPECT_EQ(util().mpShitaiList->GetCount(), 1);
    // The corpse is still there after 1 + 300 = 301 steps and must be gone after 302.
    StepTicks(300);
    EXPECT_TRUE(util().mpShitaiList->Contains(corpse));
    StepTicks(1);
    EXPECT_EQ(util().mpShitaiList->GetCount(), 0);
    // Kind 70 is blue food and kind 71 is red.
    EXPECT_EQ(util().mpYoubunList->CountKindOne(70), row.miBlueDrop);
    EXPECT_EQ(util().mpYoubunList->CountKindOne(71), row.miRedDrop);
}

TEST_F(Remains, ACorpseEatenUpAtTickTwoHundredDropsNothing) {
    BuildWorld("", "");
    CUnitShitai* corpse = Corpse(0, 400, 300);
    StepTicks(200);
    corpse->ReleaseAnimState();
    corpse->Retire();
    // Runs to tick 350, well past the 302 at which an uneaten corpse would have turned into food.
    StepTicks(150);
    EXPECT_EQ(util().mpShitaiList->GetCount(), 0);
    EXPECT_EQ(util().mpYoubunList->GetCount(), 0);
}

TEST_F(Remains, ASingleFoodOfAColourLiesOnTheSpot) {
    BuildWorld("", "");
    // A full copy of the row, kept so that the shared table can be put back after the test has
    // changed it.
    CharParaRecord saved = getMyChar()->GetRow(30);
    CharParaRecord oneEach = saved;
    oneEach.miBlueDrop = 1;
    oneEach.miRedDrop = 1;
    getMyChar()->SetRow(30, oneEach);
    CUnitBase* shrub = GetGLUnitCreate()->CreateUnit(40, 30, 250, 250);
    util().mpHanaList->Add(shrub);
    CUnitKare::CreateFrom(shrub);
    StepTicks(302);
    // Restored only after the withered plant has decayed, since its drops come from the row, and
    // before the ASSERT, which would leave the test on failure with the changed row still in
    // place.
    getMyChar()->SetRow(30, saved);
    ASSERT_EQ(util().mpYoubunList->GetCount(), 2);
    for (CUnitBase* food : *util().mpYoubunList) {
        // Compared exactly: a single piece of a colour gets no scatter at all, even when one of
        // the other colour lies on the same spot.
        EXPECT_EQ(food->mfX, 250.0f);
        EXPECT_EQ(food->mfY, 250.0f);
    }
}

} // namespace
} // namespace Verdania
