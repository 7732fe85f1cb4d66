// God zaps in the world update: a struck unit loses 100 life, with sparks and the right sound.
#include "game/world/CGodZap.h"

#include "../WorldFixture.h"
#include "../units/enemies/MachineFixture.h"
#include "engine/scene/Sprite.h"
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

// Zaps thrown by taps, hit-tested against the pictures of the units under them.
class GodZapHitTest : public MachineFixture {
protected:
    // A bare unit of `kind` (and kind two) showing a Dot's picture at (400, 300), with 1000 life.
    CUnitBase* Target(int kind, int kindTwo) {
        auto* unit = new CUnitBase();
        unit->miKindOne = kind;
        unit->miKindTwo = kindTwo;
        unit->mfX = 400.0f;
        unit->mfY = 300.0f;
        unit->mfLife = 1000.0f;
        unit->mpSprite = eng::Sprite::createWithSpriteFrameName("ten01_01.png");
        unit->mpSprite->setPosition(400.0f, 300.0f);
        unit->AddToWorld(unit->mpSprite, 0);
        util().mKindListMap[kind]->Add(unit);
        return unit;
    }
    void Tap(float x, float y) {
        auto* zap = new CGodZap();
        zap->mRect = eng::Rect(x, y, 0, 0);
        util().mvZaps.push_back(zap);
        CUnitList::ZapCount += 1;
    }
};

TEST_F(GodZapHitTest, EachKindIsHitOnlyWhereItsBodyIsDrawn) {
    BuildWorld("", "");
    // Columns: kind, kind two (what a seed or egg becomes), tap point as a fraction of the picture's
    // width and height from its lower left corner, whether the tap strikes.
    struct Case {
        int kind, kindTwo;
        float fx, fy;
        bool hit;
    } cases[] = {
        {30, 0, 0.05f, 0.05f, true},   {32, 0, 0.95f, 0.95f, true},   {40, 0, 0.05f, 0.95f, true},
        {33, 0, 0.20f, 0.50f, false},  {33, 0, 0.30f, 0.50f, true},   {42, 0, 0.50f, 0.80f, false},
        {44, 0, 0.50f, 0.70f, true},   {43, 0, 0.50f, 0.35f, false},  {43, 0, 0.50f, 0.88f, true},
        {34, 0, 0.50f, 0.45f, true},   {34, 0, 0.80f, 0.50f, false},  {41, 0, 0.27f, 0.50f, false},
        {41, 0, 0.30f, 0.80f, true},   {41, 0, 0.50f, 0.30f, false},  {31, 0, 0.50f, 0.70f, false},
        {31, 0, 0.30f, 0.60f, true},   {20, 30, 0.30f, 0.30f, true},  {20, 30, 0.20f, 0.50f, false},
        {20, 42, 0.30f, 0.50f, false}, {20, 43, 0.40f, 0.60f, true},  {21, 33, 0.30f, 0.50f, false},
        {21, 44, 0.60f, 0.40f, true},  {21, 31, 0.30f, 0.50f, true},
    };
    for (const Case& c : cases) {
        CUnitBase* unit = Target(c.kind, c.kindTwo);
        const eng::Rect box = unit->mpSprite->getBoundingBox();
        Tap(box.origin.x + c.fx * box.size.width, box.origin.y + c.fy * box.size.height);
        StepTicks(1);
        EXPECT_EQ(unit->mfLife == 900.0f, c.hit)
            << "kind " << c.kind << "/" << c.kindTwo << " at " << c.fx << "," << c.fy;
        util().ReleaseAllLists();
    }
}

TEST_F(GodZapHitTest, ASeedUnderTheFingerIsStruckBeforeThePlantAndTheAnimalThere) {
    BuildWorld("", "");
    CUnitBase* dot = Target(30, 0);
    CUnitBase* shrub = Target(40, 0);
    CUnitBase* seed = Target(20, 30);
    Tap(400.0f, 300.0f);
    StepTicks(1);
    EXPECT_EQ(seed->mfLife, 900.0f);
    EXPECT_EQ(shrub->mfLife, 1000.0f);
    EXPECT_EQ(dot->mfLife, 1000.0f);
}

TEST_F(GodZapHitTest, TwoTapsInOneFrameStrikeAtMostTwoUnitsInAll) {
    BuildWorld("", "");
    // Two Dots stand one on the other under the first tap; the second tap falls on a third Dot.
    CUnitBase* below = Target(30, 0);
    CUnitBase* above = Target(30, 0);
    CUnitBase* apart = Target(30, 0);
    apart->mfX = 600.0f;
    apart->mpSprite->setPosition(600.0f, 300.0f);
    Tap(400.0f, 300.0f);
    Tap(600.0f, 300.0f);
    StepTicks(1);
    // Both hits went to the first tap, which strikes the later of the two; the second tap is never
    // tested, and nothing is left waiting for the next frame.
    EXPECT_EQ(below->mfLife, 1000.0f);
    EXPECT_EQ(above->mfLife, 900.0f);
    EXPECT_EQ(apart->mfLife, 1000.0f);
    EXPECT_EQ(CUnitList::ZapCount, 0);
    StepTicks(1);
    EXPECT_EQ(apart->mfLife, 1000.0f);
}

} // namespace
} // namespace Verdania
