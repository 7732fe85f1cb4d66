// God zaps in the world update: a struck unit loses 100 life, with sparks and the right sound.
#include "game/play/CGodZap.h"

#include "../WorldFixture.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

class GodZapApply : public WorldFixture {
protected:
    // Queues a zap that already counts as a hit, so no touch has to be simulated. The next world
    // step applies it and empties the queue, so every strike needs a new call.
    void ZapDirectly(CUnitBase* unit) {
        auto* zap = new CGodZap();
        zap->mbHit = true;
        zap->mpUnit = unit;
        zap->mRect = eng::Rect(unit->mfX, unit->mfY, 64, 64);
        util().mvZaps.push_back(zap);
    }
};

TEST_F(GodZapApply, ExactlyOneHundredLifeSurvivesWithZeroThenTheSecondZapKills) {
    BuildWorld("", "");
    CUtil& u = util();
    auto* seed = new CUnitSeed(30, 400, 300);
    seed->mfLife = 100.0f;
    u.mpSeedList->Add(seed);

    ZapDirectly(seed);
    StepTicks(1);
    // 100 less 100 is 0, and a unit with exactly 0 life stays in its list. Only the second zap,
    // which goes below zero, removes it.
    EXPECT_EQ(seed->mfLife, 0.0f);
    EXPECT_EQ(u.mpSeedList->GetCount(), 1);
    EXPECT_EQ(u.mpEffectList->GetCount(), 3);
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sound/hit40_b.wav"});
    EXPECT_TRUE(u.mvZaps.empty());

    // Without this the first zap's sound would still be in the list compared below.
    audio().clearCalls();
    ZapDirectly(seed);
    StepTicks(1);
    EXPECT_EQ(u.mpSeedList->GetCount(), 0);
    // Only a lower bound is checked, as sparks of the first zap may still be in the list.
    EXPECT_GE(u.mpEffectList->GetCount(), 10);
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sound/saku04.wav"});
}

TEST_F(GodZapApply, TutorialStagesCountZappedDotsAndShrubs) {
    // Columns: stage, expected dot kills counted.
    for (auto [stage, counted] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 0}}) {
        BuildWorld("", "", stage);
        CUtil& u = util();
        u.miZapTenCount = 0;
        auto* seedOfDot = new CUnitSeed(30, 200, 200);
        // The seed is marked as a future dot through its second kind. Stages 1 and 2 must count it
        // and stage 3 must not.
        seedOfDot->miKindTwo = 30;
        u.mpSeedList->Add(seedOfDot);
        ZapDirectly(seedOfDot);
        StepTicks(1);
        EXPECT_EQ(u.miZapTenCount, counted) << "stage " << stage;
        u.ReleaseAllLists();
    }
}

} // namespace
} // namespace Verdania
