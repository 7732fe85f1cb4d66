// The shared unit behaviours: clocks, bounds, depth and enemy distance.
#include "game/world/CUnitBase.h"

#include "../WorldFixture.h"
#include "../units/enemies/MachineFixture.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

// Checks the behaviour that units share through CUnitBase, mostly on bare units outside any list:
// set the fields, call one method, compare. The clock checks depend on each advance keeping the
// time before it, because a moment counts as reached when a step crosses it. The flash test needs
// far more around it: a world on screen, a picture with its flash sprite, and the unit in the list
// of its kind, whose update takes the hit before the actions show the flash.
class UnitClocks : public WorldFixture {};

TEST_F(UnitClocks, StateCountEqualsIsTrueForTheOneStepThatReachesIt) {
    auto* u = new CUnitBase();
    int trueSteps = 0;
    for (int i = 0; i < 100; ++i) {
        // Steps of 0.7 never land on 40: counted from zero, the 57th ends at 39.9 and the 58th at
        // 40.6. A plain comparison for equality would miss it.
        u->IncrementUnitStateCount(0.7f);
        trueSteps += u->UnitStateCountEquals(40) ? 1 : 0;
    }
    EXPECT_EQ(trueSteps, 1);

    // A step that starts on 40 does not count, or a clock landing exactly there would answer true
    // twice.
    u->mfUnitStateTimePrev = 40.0f;
    u->mfUnitStateTime = 41.0f;
    EXPECT_FALSE(u->UnitStateCountEquals(40));
}

TEST_F(UnitClocks, AliveCountModulusFiresWhenTheTimeCrossesAMultiple) {
    // Columns: alive time before, alive time after, expected.
    struct Case {
        float before, after;
        bool expected;
    } cases[] = {{59.5f, 60.5f, true}, {60.0f, 61.0f, false}, {119.9f, 120.0f, true}, {0.0f, 0.5f, false}};
    auto* u = new CUnitBase();
    for (const Case& c : cases) {
        u->mfAliveTime = c.before;
        // Has to run before the check, as it stores both ends of the step. Crossing 60 or landing
        // on 120 counts; starting from 60 or from 0 does not.
        u->UpdateCommon(c.after - c.before);
        EXPECT_EQ(u->AliveCountModulus(60), c.expected) << c.before << " -> " << c.after;
    }
}

TEST_F(UnitClocks, UpdateCommonCountsDamagedStepsAndWholeTicks) {
    auto* u = new CUnitBase();
    u->miDamaged = 1;
    // Damaged steps are counted per call, giving 2, while the alive count follows the summed time:
    // 1.5 + 1.5 gives 3. Dropping the fraction of each step separately would give only 2.
    u->UpdateCommon(1.5f);
    u->UpdateCommon(1.5f);
    EXPECT_EQ(u->miDamagedTicks, 2);
    EXPECT_EQ(u->miAliveCount, 3);
    EXPECT_EQ(u->miAnimCount, 3);
    EXPECT_FLOAT_EQ(u->mfAliveTimePrev, 1.5f);
}

class UnitPlacement : public WorldFixture {};

TEST_F(UnitPlacement, DepthOrderPutsLowerAndLiftedUnitsInFront) {
    // Columns: y, z, expected depth.
    struct Case {
        float y, z;
        int depth;
    } cases[] = {{300, 0, 542}, {300, -12, 544}, {560, 0, 490}, {20, -4, 598}};
    auto* u = new CUnitBase();
    for (const Case& c : cases) {
        u->mfY = c.y;
        u->mfZ = c.z;
        // The table fits 602 - (y + z) / 5 with the fraction dropped: y 300 and z -12 give 544.4,
        // so 544. A negative z therefore brings a unit forward just as a smaller y does.
        EXPECT_EQ(u->SettingZOrder(), c.depth) << c.y << "," << c.z;
    }
}

TEST_F(UnitPlacement, WanderBoundsClampToTheForest) {
    auto* u = new CUnitBase();
    // The two positions together lie beyond all four edges of a field from 0 to 800 across and 20
    // to 560 in height.
    u->mfX = -5;
    u->mfY = 600;
    u->WanderBoundsCheck();
    EXPECT_EQ(u->mfX, 0.0f);
    EXPECT_EQ(u->mfY, 560.0f);
    u->mfX = 900;
    u->mfY = 3;
    u->WanderBoundsCheck();
    EXPECT_EQ(u->mfX, 800.0f);
    EXPECT_EQ(u->mfY, 20.0f);
}

TEST_F(UnitPlacement, TekiDetectTurnsTowardsTheEnemyOrAnswers9999) {
    auto* hunter = new CUnitBase();
    // Not zero, so that an angle reset by a search without an enemy would show.
    hunter->mfAngle = 1.0f;
    EXPECT_EQ(hunter->TekiDetect(), 9999.0f);
    EXPECT_EQ(hunter->mfAngle, 1.0f);

    auto* enemy = new CUnitBase();
    hunter->mfX = 100;
    hunter->mfY = 100;
    enemy->mfX = 100;
    enemy->mfY = 130;
    hunter->mpTekiTarget = enemy;
    // The enemy is 30 points straight along y, so the angle is a quarter turn. The target angle is
    // set with it, leaving no turn still to make.
    EXPECT_FLOAT_EQ(hunter->TekiDetect(), 30.0f);
    EXPECT_FLOAT_EQ(hunter->mfAngle, 3.14159265f / 2.0f);
    EXPECT_FLOAT_EQ(hunter->mfTargetAngle, hunter->mfAngle);
}

TEST_F(UnitPlacement, TargetExistsChecksSeeAFinishedUnitAsGone) {
    auto* eater = new CUnitBase();
    auto* food = new CUnitBase();
    EXPECT_FALSE(eater->FoodTargetExists());
    eater->mpFoodTarget = food;
    eater->mpTekiTarget = food;
    eater->mpFriendTarget = food;
    EXPECT_TRUE(eater->FoodTargetExists());
    // The pointers stay set; the checks must look at the unit's alive flag and not just for null.
    food->miAlive = 0;
    EXPECT_FALSE(eater->FoodTargetExists());
    EXPECT_FALSE(eater->TekiTargetExists());
    EXPECT_FALSE(eater->FriendTargetExists());
}

class DamageFlash : public MachineFixture {};

TEST_F(DamageFlash, AHitUnitFlashesForAMomentExceptSeedsEggsRemainsEffectsAndFriendlyShots) {
    BuildWorld("", "");
    // The flash is an action, and actions run only on a world that is on screen.
    world()->onEnter();
    // Columns: kind of the hit unit, whether it flashes.
    struct Case {
        int kind;
        bool flashes;
    } cases[] = {{20, false}, {21, false}, {50, false}, {60, false}, {80, false}, {121, false},
                 {30, true},  {40, true},  {44, true},  {110, true}, {120, true}};
    eng::ActionManager& actions = eng::Director::getInstance()->getActionManager();
    for (const Case& c : cases) {
        auto* unit = new CUnitBase();
        unit->miKindOne = c.kind;
        unit->mpSprite = eng::Sprite::createWithSpriteFrameName("ten01_01.png");
        ASSERT_NE(unit->mpSprite, nullptr);
        unit->AddToWorld(unit->mpSprite, 0);
        unit->CreateFlashSprite();
        // The flash sprite exists for every kind in the table, so only its visibility tells them
        // apart.
        ASSERT_NE(unit->mpFlashSprite, nullptr);
        util().mKindListMap[c.kind]->Add(unit);
        // Stands in for a real hit; the update of the unit's list reads the mark and clears it.
        unit->miDamaged = 1;
        StepTicks(1);
        EXPECT_EQ(unit->miDamaged, 0) << c.kind << ": the list takes the hit once";
        // The actions are advanced by hand, one frame here to let the flash appear and three more
        // below to outlast it.
        actions.update(1.0f / 60.0f);
        EXPECT_EQ(unit->mpFlashSprite->isVisible(), c.flashes) << c.kind;
        // The flash lasts 0.05 s: three frames.
        for (int frame = 0; frame < 3; ++frame) {
            actions.update(1.0f / 60.0f);
        }
        EXPECT_FALSE(unit->mpFlashSprite->isVisible()) << c.kind;
        util().ReleaseAllLists();
    }
    world()->onExit();
}

} // namespace
} // namespace Verdania
