// The creature behaviour model on Dots: hunger and fullness, bites, egg laying, death, the enemy scan and
// the facing slots.
#include "game/units/creatures/CUnitTen.h"

#include "../../WorldFixture.h"
#include "../ParameterRowOverride.h"
#include "../StandInMachine.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "game/services/Korvel_SpriteAnimation_State.h"
#include "game/units/lifecycle/CUnitSeed.h"
#include "game/units/plants/CUnitHana.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

class CreatureModel : public WorldFixture {
protected:
    CUnitTen* Dot(float x, float y, float life) {
        auto* dot = new CUnitTen(0, x, y);
        dot->mfLife = life;
        util().mpTenList->Add(dot);
        return dot;
    }
    CUnitHana* Shrub(float x, float y, float scale) {
        auto* shrub = new CUnitHana(30, x, y);
        shrub->mfScale = scale;
        util().mpHanaList->Add(shrub);
        return shrub;
    }
};

TEST_F(CreatureModel, HungerAndFullnessThresholdsAreStrict) {
    BuildWorld("", "");
    // A Dot is hungry below 50 and full above 85. Columns: life, foraging before, foraging after, alive.
    struct Case {
        float life;
        bool foragingBefore, foragingAfter, alive;
    } cases[] = {
        {50, false, false, true},   {49.5f, false, true, true}, {85, true, true, true},
        {85.5f, true, false, true}, {0, false, true, true},     {-0.5f, false, false, false},
    };
    for (const Case& c : cases) {
        CUnitTen* dot = Dot(400, 300, c.life);
        dot->miUnitState = c.foragingBefore ? 1 : 0;
        StepTicks(1);
        // A dead Dot has left the world (and memory) by the end of the step: only its list tells.
        EXPECT_EQ(util().mpTenList->Contains(dot), c.alive) << "life " << c.life;
        if (c.alive) {
            EXPECT_EQ(dot->miUnitState, c.foragingAfter ? 1 : 0) << "life " << c.life;
            util().mpTenList->Erase(dot);
        }
    }
}

TEST_F(CreatureModel, ADotDiesIntoACorpseWhereItStood) {
    BuildWorld("", "");
    CUnitTen* dot = Dot(200, 150, -1.0f);
    dot->mfTargetAngle = 0.5f; // facing up-right: the right-facing death slot
    StepTicks(1);
    EXPECT_FALSE(util().mpTenList->Contains(dot));
    ASSERT_EQ(util().mpShitaiList->GetCount(), 1);
    CUnitBase* corpse = util().mpShitaiList->Get(0);
    EXPECT_EQ(corpse->miKindTwo, 30);
    EXPECT_EQ(corpse->mfX, 200.0f);
    EXPECT_EQ(corpse->mfY, 150.0f);
    ASSERT_NE(corpse->mpAnimState, nullptr) << "the corpse plays the death the Dot started";
    EXPECT_EQ(corpse->mpAnimState->mpAnimation, CUnitTen::pAnimTables[17]);
}

TEST_F(CreatureModel, NoEggBeforeTheThousandAndFirstTick) {
    BuildWorld("", "");
    ParameterRowOverride certain(0, [](CharParaRecord& r) { r.miBirthChance = 1; });
    CUnitTen* dot = Dot(400, 300, 90);
    dot->mfAliveTime = dot->mfAliveTimePrev = 999.0f;
    dot->miAliveCount = 999;
    StepTicks(2);
    EXPECT_EQ(util().mpEggList->GetCount(), 0);
    StepTicks(1);
    ASSERT_EQ(util().mpEggList->GetCount(), 1);
    CUnitBase* egg = util().mpEggList->Get(0);
    EXPECT_EQ(egg->miKindTwo, 30);
    EXPECT_EQ(egg->miAshu, 0);
    EXPECT_LE(std::abs(egg->mfX - dot->mfX), 31.0f);
    EXPECT_FLOAT_EQ(dot->mfLife, 90.0f - 25.0f);
    ASSERT_NE(egg->mpAnimState, nullptr);
    EXPECT_EQ(egg->mpAnimState->mpAnimation, CUnitTen::pAnimTables[18]);
    EXPECT_EQ(PlayedEffects().size(), 1u);
}

TEST_F(CreatureModel, TwoDotsShareAShrubAndTheLastBiteRemovesIt) {
    BuildWorld("", "");
    ParameterRowOverride noRegrowth(30, [](CharParaRecord& r) { r.mfGrowth = 0.0f; });
    CUnitHana* shrub = Shrub(400, 300, 0.3f);
    CUnitTen* first = Dot(395, 300, 40);
    StepTicks(10);
    CUnitTen* second = Dot(405, 300, 40);
    const float firstLife = first->mfLife;
    const float secondLife = second->mfLife;

    StepUntil([&] { return shrub->mfScale < 0.25f; });
    EXPECT_NEAR(shrub->mfScale, 0.2f, 1e-5f) << "the first bite takes a tenth";
    StepUntil([&] { return shrub->mfScale < 0.15f; });
    EXPECT_NEAR(shrub->mfScale, 0.1f, 1e-5f) << "the second Dot's bite takes another";
    StepUntil([&] { return !util().mpHanaList->Contains(shrub); });
    EXPECT_FALSE(util().mpHanaList->Contains(shrub)) << "the third bite eats it up";
    EXPECT_EQ(util().mpKareList->GetCount(), 0) << "an eaten-up plant leaves no remains";
    // The first Dot bit twice, the second once; ageing may have taken one life from each.
    EXPECT_NEAR(first->mfLife - firstLife, 24.0f, 1.0f);
    EXPECT_NEAR(second->mfLife - secondLife, 12.0f, 1.0f);
    EXPECT_EQ(second->mpFoodTarget, nullptr);
    EXPECT_EQ(second->miAnimMode, 1) << "its bite stays under way while it has no food";
    StepTicks(40);
    EXPECT_NEAR(second->mfLife - secondLife, 12.0f, 1.0f) << "a bite with its food gone lands nowhere";
}

TEST_F(CreatureModel, ANibbledShrubNoLongerKeepsSeedsFromSprouting) {
    BuildWorld("", "");
    ParameterRowOverride noRegrowth(30, [](CharParaRecord& r) { r.mfGrowth = 0.0f; });
    CUnitHana* shrub = Shrub(400, 300, 0.6f);
    // A seed 20 from the Shrub, due to sprout in its next update.
    auto sproutingSeed = [&] {
        CUnitSeed* seed = CUnitSeed::CreateSeed(30, 420, 300, false, util().mpSeedList);
        seed->mfAliveTime = seed->mfAliveTimePrev = 1001.0f;
        seed->miAliveCount = 1001;
        return seed;
    };
    sproutingSeed();
    StepTicks(1);
    EXPECT_EQ(util().mpHanaList->GetCount(), 1) << "a Shrub above 0.5 leaves the seed no room";

    Dot(395, 300, 40);
    StepUntil([&] { return shrub->mfScale < 0.55f; });
    EXPECT_NEAR(shrub->mfScale, 0.5f, 1e-5f);
    sproutingSeed();
    StepTicks(1);
    EXPECT_EQ(util().mpHanaList->GetCount(), 2) << "nibbled to 0.5 it no longer blocks";
}

TEST_F(CreatureModel, ABiteWhoseFoodMovedAwayEndsWithoutLanding) {
    BuildWorld("", "");
    CUnitHana* shrub = Shrub(400, 300, 0.8f);
    CUnitTen* dot = Dot(395, 300, 40);
    StepUntil([&] { return dot->miAnimMode == 1; });
    ASSERT_EQ(dot->miAnimMode, 1);
    shrub->mfX = 600.0f;
    const float life = dot->mfLife;
    StepUntil([&] { return dot->miAnimMode == 0; });
    EXPECT_EQ(dot->miAnimMode, 0) << "the action ends on time";
    EXPECT_FLOAT_EQ(shrub->mfScale, 0.8f);
    EXPECT_LE(dot->mfLife, life);
    EXPECT_TRUE(PlayedEffects().empty()) << "no bite sound";
}

TEST_F(CreatureModel, EnemyScanSkipsMachinesExactlyAtHeightMinusFive) {
    BuildWorld("", "");
    ParameterRowOverride fighter(0, [](CharParaRecord& r) {
        r.miPowerGround = 10;
        r.miPowerAir = 10;
    });
    CUnitTen* dot = Dot(400, 300, 60);
    // Columns: machine kind, height, chosen as the enemy target.
    struct Case {
        int kind;
        float z;
        bool chosen;
    } cases[] = {
        {100, -5.0f, false}, {100, -4.9f, true}, {113, -5.1f, true}, {100, 0.0f, true}, {120, 0.0f, false}};
    for (const Case& c : cases) {
        util().mpEnemyList->Destroy();
        CUnitBase* machine = AddStandInMachine(c.kind, 450, 300, c.z);
        dot->TekiScan_Type1();
        EXPECT_EQ(dot->mpTekiTarget == machine, c.chosen) << c.kind << " at height " << c.z;
    }
    // A Dot's own row has no power at all: it never picks a machine.
    ParameterRowOverride harmless(0, [](CharParaRecord& r) {
        r.miPowerGround = 0;
        r.miPowerAir = 0;
    });
    dot->TekiScan_Type1();
    EXPECT_EQ(dot->mpTekiTarget, nullptr);
}

TEST_F(CreatureModel, FacingQuarterPicksTheSlotOfTheGroup) {
    // Columns: facing angle, slot within a four-slot group.
    const std::pair<float, int> cases[] = {{0.2f, 1}, {1.6f, 0}, {3.2f, 3}, {5.0f, 2}, {6.27f, 2}};
    for (const auto& [angle, slot] : cases) {
        EXPECT_EQ(3 - CUnitTen::FacingDir(angle), slot) << angle;
    }
    EXPECT_EQ(CUnitTen::FacingDir(-2.0f), 1) << "a negative quarter keeps the dividend's sign";
}

TEST_F(CreatureModel, ADestinationBeyondTheBorderKeepsTheDotPressedAgainstIt) {
    BuildWorld("", "");
    CUnitTen* dot = Dot(5, 25, 70);
    dot->mfWanderX = -300.0f;
    dot->mfWanderY = -300.0f;
    StepTicks(30);
    // Clamped into the corner, it keeps walking against the border toward its destination.
    EXPECT_EQ(dot->mfX, 0.0f);
    EXPECT_EQ(dot->mfY, 20.0f);
    EXPECT_GT(dot->mfTargetAngle, 3.14f);
    EXPECT_LT(dot->mfTargetAngle, 4.71f);
}

TEST_F(CreatureModel, AnAttackOnAnAnimalHitsItWhereverItWentMeanwhile) {
    BuildWorld("", "");
    ParameterRowOverride fighter(0, [](CharParaRecord& r) { r.miPowerGround = 15; });
    CUnitTen* hunter = Dot(400, 300, 40);
    hunter->mvEatKinds = {31};
    // An Oozy-kind animal that stands still unless the test moves it.
    auto* victim = new CUnitBase();
    victim->miKindOne = 31;
    victim->mfX = 405.0f;
    victim->mfY = 300.0f;
    victim->AddToWorld(nullptr, 0);
    util().mpTamatukuriList->Add(victim);
    StepUntil([&] { return hunter->miAnimMode == 2; });
    ASSERT_EQ(hunter->miAnimMode, 2) << "an animal within reach is attacked, not bitten";
    victim->mfX = 700.0f;
    const float hunterLife = hunter->mfLife;
    const float victimLife = victim->mfLife;
    StepUntil([&] { return hunter->miAnimMode == 0; });
    EXPECT_FLOAT_EQ(victim->mfLife, victimLife - 15.0f);
    EXPECT_LE(hunter->mfLife, hunterLife) << "an attack feeds nobody";
    EXPECT_EQ(util().mpEffectList->CountKindTwo(291), 3) << "three pieces of debris";
    EXPECT_EQ(PlayedEffects().size(), 1u);
}

TEST_F(CreatureModel, NeighboursOnTopOfEachOtherStepApartWhileFacingOnward) {
    BuildWorld("", "");
    CUnitTen* left = Dot(400, 300, 70);
    CUnitTen* right = Dot(410, 300, 70);
    CUnitTen* far = Dot(700, 300, 70);
    float distSq = -1.0f;
    far->FriendScan_SameType(nullptr, &distSq);
    EXPECT_EQ(right->mpFriendTarget, far) << "the scanner becomes its nearest neighbour's friend target";
    EXPECT_FLOAT_EQ(distSq, 290.0f * 290.0f);
    right->mpFriendTarget = nullptr;
    util().mpTenList->Erase(far); // it would claim the right Dot again in its own first-tick scan
    // Each heads for the other's side; the first-tick scans make them each other's friend targets.
    left->mfWanderX = 600.0f;
    left->mfWanderY = 300.0f;
    right->mfWanderX = 200.0f;
    right->mfWanderY = 300.0f;
    // The first scans run in list order, so the left Dot learns its friend in the second tick; both
    // separate in the first eight ticks of every fifty.
    StepTicks(8);
    EXPECT_EQ(left->mpFriendTarget, right);
    EXPECT_LT(left->mfX, 400.0f);
    EXPECT_GT(right->mfX, 410.0f);
    EXPECT_GT(std::cos(left->mfTargetAngle), 0.999f) << "still facing its destination";
    EXPECT_LT(std::cos(right->mfTargetAngle), -0.999f);
}

class CreaturePictures : public CreatureModel {
protected:
    void SetUp() override {
        CreatureModel::SetUp();
        ASSERT_TRUE(
            eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/UnitsPacking/01.plist"));
    }
    void TearDown() override {
        // Only the sheet this fixture added: other fixtures keep theirs.
        eng::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("image/UnitsPacking/01.plist");
        CreatureModel::TearDown();
    }
};

TEST_F(CreaturePictures, EachFacingShowsItsOwnFrameOfTheWalk) {
    BuildWorld("", "");
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    // Columns: wander destination offset (x, y), frame shown after one tick, mirrored.
    struct Case {
        float dx, dy;
        const char* frame;
        bool flipped;
    } cases[] = {{100, 100, "ten01_01.png", true},
                 {-100, 100, "ten01_01.png", false},
                 {-100, -100, "ten01_07.png", true},
                 {100, -100, "ten01_07.png", false}};
    for (const Case& c : cases) {
        CUnitTen* dot = Dot(400, 300, 70);
        dot->mfWanderX = 400.0f + c.dx;
        dot->mfWanderY = 300.0f + c.dy;
        StepTicks(1);
        EXPECT_EQ(dot->mpSprite->getSpriteFrame(), cache->getSpriteFrameByName(c.frame))
            << c.dx << "," << c.dy;
        EXPECT_EQ(dot->mpSprite->isFlippedX(), c.flipped) << c.dx << "," << c.dy;
        util().mpTenList->Erase(dot);
    }
}

// Opens the protected table loaders of the model to the layout test.
struct LayoutProbe : CUnitTen {
    using CUnitTen::LoadFamilyAnimations;
};

TEST_F(CreatureModel, EachAnimationSlotHoldsItsActionAndFacing) {
    using Anim = Korvel_Lib::Korvel_SpriteAnimation;
    // The Dot: one walk cycle per facing serves walking, attacking and biting.
    const auto& dot = CUnitTen::pAnimTables;
    ASSERT_EQ(dot.size(), 19u);
    for (int slot = 4; slot < 16; ++slot) {
        EXPECT_EQ(dot[static_cast<size_t>(slot)], dot[static_cast<size_t>(slot % 4)]) << slot;
        EXPECT_EQ(CUnitTen::mirgAnimHacks[static_cast<size_t>(slot)], 1) << slot;
    }
    EXPECT_TRUE(dot[16]->GetFlip(0));
    EXPECT_FALSE(dot[17]->GetFlip(0));
    EXPECT_EQ(CUnitTen::mirgAnimHacks[18], 0);

    // The 15-slot layout with the Rex's frames. Columns: slot, sheet row, mirrored, frames, last column,
    // loops, mirgAnimHacks value.
    std::vector<Anim*> tables;
    std::vector<int> hacks;
    LayoutProbe::LoadFamilyAnimations(tables, hacks, 1.0f, {0, 1, 2, 3, 4, 5, 0}, 6, {0, 1, 2, 3, 4, 5, 5});
    ASSERT_EQ(tables.size(), 15u);
    struct Case {
        int slot, row;
        bool flipped;
        int frames, lastColumn;
        bool loops;
        int hack;
    } cases[] = {
        {0, 0, false, 6, 5, true, 1},  {3, 1, true, 6, 5, true, 1},   {4, 2, true, 4, 3, false, 0},
        {5, 2, false, 4, 3, false, 0}, {6, 3, false, 1, 0, false, 0}, {7, 6, false, 7, 5, false, 3},
        {10, 7, true, 7, 5, false, 3}, {12, 4, true, 7, 0, false, 2}, {13, 5, false, 7, 0, false, 2}};
    for (const Case& c : cases) {
        const Anim* anim = tables[static_cast<size_t>(c.slot)];
        EXPECT_EQ(anim->GetRow(0), c.row) << c.slot;
        EXPECT_EQ(anim->GetFlip(0), c.flipped) << c.slot;
        EXPECT_EQ(anim->GetFrameCount(), c.frames) << c.slot;
        EXPECT_EQ(anim->GetCol(c.frames - 1), c.lastColumn) << c.slot;
        EXPECT_EQ(anim->mbLoop, c.loops) << c.slot;
        EXPECT_EQ(hacks[static_cast<size_t>(c.slot)], c.hack) << c.slot;
    }
    EXPECT_FLOAT_EQ(tables[7]->GetTotalTime(), 28.0f) << "an action of seven frames of four ticks";
}

} // namespace
} // namespace Verdania
