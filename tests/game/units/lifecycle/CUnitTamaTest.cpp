// Projectiles: fuses, who they can hurt, and the single explosion each one ends in.
#include "game/units/lifecycle/CUnitTama.h"

#include "../../WorldFixture.h"
#include "../enemies/MachineFixture.h"
#include "engine/textures/SpriteFrame.h"
#include "game/forest/CUnitCreate.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Verdania {
namespace {

class ShotFlight : public WorldFixture {
protected:
    CUnitTama* Fire(int kindOne, int type, int anim, float x, float y) {
        auto* shot = new CUnitTama(type, anim);
        shot->miAlive = 1;
        shot->miKindOne = kindOne;
        shot->mfScale = 1.0f;
        shot->miAliveCount = 0;
        shot->mfX = x;
        shot->mfY = y;
        util().mpTamaList->Add(shot);
        return shot;
    }
    CUnitBase* Machine(int kind, float x, float y) {
        CUnitBase* machine = GetGLUnitCreate()->CreateUnit(kind, 0, x, y);
        machine->mfLife = 500.0f;
        util().mpEnemyList->Add(machine);
        return machine;
    }
};

TEST_F(ShotFlight, ARocketNeverExplodesBeforeFortyAndAlwaysBySixty) {
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        BuildWorld("", "");
        CUtil::SeedRand(seed);
        CUnitTama* rocket = Fire(120, 130, 0, 400, 300);
        int age = 0;
        while (util().mpTamaList->Contains(rocket) && age < 100) {
            StepTicks(1);
            ++age;
        }
        // The rocket leaves the list in the step of its explosion; its age then was age - 1.
        EXPECT_GE(age - 1, 40) << "seed " << seed;
        EXPECT_LE(age - 1, 60) << "seed " << seed;
        util().ReleaseAllLists();
    }
}

TEST_F(ShotFlight, SpitHurtsOnlyGroundMachinesStillStanding) {
    BuildWorld("", "");
    CUnitBase* roobix = Machine(110, 400, 300);
    CUnitBase* peepo = Machine(102, 405, 300);
    CUnitBase* ufo = Machine(113, 400, 305);
    CUnitBase* wreck = Machine(100, 395, 300);
    // A machine below 0 bursts and leaves the world in its own next update: it is wrecked just before
    // the spit goes off (shots are stepped before machines) and held so it can be read afterwards.
    wreck->retain();
    CUnitTama* spit = Fire(121, 140, 9, 400, 300);
    spit->miAshu = 6;
    StepTicks(80);
    wreck->mfLife = -1.0f;
    StepTicks(2);
    EXPECT_FALSE(util().mpTamaList->Contains(spit));
    EXPECT_LT(roobix->mfLife, 500.0f);
    EXPECT_EQ(peepo->mfLife, 500.0f);
    EXPECT_EQ(ufo->mfLife, 500.0f);
    EXPECT_EQ(wreck->mfLife, -1.0f);
    wreck->release();
}

TEST_F(ShotFlight, ASporeBurstsAtOneTwentySoundingOncePerFlyingMachine) {
    BuildWorld("", "");
    CUnitBase* nearFlyer = Machine(102, 400, 300);
    nearFlyer->mfZ = -64.0f;
    CUnitBase* farFlyer = Machine(113, 700, 500);
    farFlyer->mfZ = -100.0f;
    CUnitBase* grounded = Machine(110, 400, 300);
    CUnitTama* spore = Fire(121, 296, 5, 400, 300);
    spore->miAshu = 34;
    StepTicks(120);
    EXPECT_TRUE(util().mpTamaList->Contains(spore));
    audio().clearCalls();
    StepTicks(1);
    EXPECT_FALSE(util().mpTamaList->Contains(spore));
    int airborneSounds = 0;
    for (const std::string& played : PlayedEffects()) {
        airborneSounds += played == "sound/tm2_slash002.wav" ? 1 : 0;
    }
    EXPECT_EQ(airborneSounds, 2);
    EXPECT_LT(nearFlyer->mfLife, 500.0f);
    EXPECT_EQ(farFlyer->mfLife, 500.0f);
    EXPECT_EQ(grounded->mfLife, 500.0f);
}

// A bomb, a nuclear bomb and a spore each bring a unit, a picture and a shadow layer into the world;
// once they have gone off and their smoke has cleared, the world holds exactly what it held before.
TEST_F(ShotFlight, ExplodedShotsLeaveNothingBehindInTheWorld) {
    BuildWorld("", "");
    eng::Node* layer = util().getTargetNode();
    ASSERT_NE(layer, nullptr);
    const size_t before = layer->getChildrenCount();
    CUnitTama* bomb = Fire(120, 131, 0, 300, 300);
    bomb->mfZ = -60.0f;
    CUnitTama* nuclear = Fire(120, 132, 10, 500, 300);
    nuclear->mfZ = -200.0f;
    Fire(121, 296, 5, 400, 200);
    EXPECT_EQ(layer->getChildrenCount(), before + 9);
    int ticks = StepUntil(
        [&] { return util().mpTamaList->GetCount() == 0 && util().mpEffectList->GetCount() == 0; }, 5000);
    ASSERT_LT(ticks, 5000) << "the shots or their smoke never ended";
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST_F(ShotFlight, EachMachineShotHurtsAnimalsAndPlantsWithinItsBlastButNeverAMachine) {
    // Columns: shot type, animation entry, damage, blast radius, how the fuse is made to burn out now.
    struct Case {
        int type, anim;
        float damage, radius;
        void (*primeToExplode)(CUnitTama*);
    } cases[] = {{130, 0, 25.0f, 64.0f, [](CUnitTama* s) { s->miAliveCount = 60; }},
                 {131, 4, 30.0f, 100.0f, [](CUnitTama* s) { s->mfZ = 0.5f; }},
                 {132, 10, 300.0f, 200.0f, [](CUnitTama* s) { s->mfZ = 0.5f; }}};
    for (const Case& c : cases) {
        BuildWorld("", "");
        auto stand = [this](int kind, float x) {
            auto* unit = new CUnitBase();
            unit->miKindOne = kind;
            unit->mfX = x;
            unit->mfY = 300.0f;
            unit->mfLife = unit->mfLifeMax = 1000.0f;
            unit->AddToWorld(nullptr, 0);
            util().mKindListMap[kind]->Add(unit);
            return unit;
        };
        CUnitBase* inside = stand(30, 400.0f + c.radius - 1.0f);
        CUnitBase* insidePlant = stand(43, 400.0f - c.radius + 1.0f);
        CUnitBase* outside = stand(40, 400.0f + c.radius + 1.0f);
        CUnitBase* machine = Machine(110, 400, 300);
        CUnitTama* shot = Fire(120, c.type, c.anim, 400, 300);
        c.primeToExplode(shot);
        StepTicks(1);
        EXPECT_FALSE(util().mpTamaList->Contains(shot)) << c.type << " went off";
        EXPECT_EQ(inside->mfLife, 1000.0f - c.damage) << c.type;
        EXPECT_EQ(insidePlant->mfLife, 1000.0f - c.damage) << c.type;
        EXPECT_EQ(outside->mfLife, 1000.0f) << c.type;
        EXPECT_EQ(machine->mfLife, 500.0f) << c.type << " hurt a machine";
        util().ReleaseAllLists();
    }
}

TEST_F(ShotFlight, ABombDroppedFromAHundredLandsOnTheHundredAndFirstTick) {
    BuildWorld("", "");
    CUnitTama* bomb = Fire(120, 131, 4, 400, 300);
    bomb->mfZ = -100.0f;
    bomb->mfVZ = 0.0f;
    // It falls ever faster (0.02 a tick per tick): 100 ticks leave it 1 short of the ground.
    StepTicks(100);
    EXPECT_TRUE(util().mpTamaList->Contains(bomb));
    EXPECT_NEAR(bomb->mfZ, -1.0f, 0.01f);
    StepTicks(1);
    EXPECT_FALSE(util().mpTamaList->Contains(bomb));
}

// The nuclear bomb goes off once two thirds of its picture are below the ground, so its flight depends
// on the picture's size in points: pinned at the two pixels per point the game runs at.
class NuclearFlight : public MachineFixture {
protected:
    void SetUp() override {
        MachineFixture::SetUp();
        eng::SpriteFrame::setContentScaleFactor(2.0f);
    }
    void TearDown() override {
        eng::SpriteFrame::setContentScaleFactor(1.0f);
        MachineFixture::TearDown();
    }
};

TEST_F(NuclearFlight, SilordsBombClimbsFallsAndGoesOffAboveTheGroundAfter436Ticks) {
    BuildWorld("", "");
    CUnitBase* dot = Inhabitant(30, 550, 300, 300.0f);
    CUnitBase* farDot = Inhabitant(30, 601, 300, 300.0f);
    auto* bomb = new CUnitTama(132, 10);
    bomb->miAlive = 1;
    bomb->miKindOne = 120;
    bomb->mfScale = 1.0f;
    bomb->mfX = 400.0f;
    bomb->mfY = 300.0f;
    bomb->mfZ = -320.0f;
    bomb->mfVZ = -4.0f;
    util().mpTamaList->Add(bomb);
    float highest = bomb->mfZ;
    int ticks = 0;
    while (util().mpTamaList->Contains(bomb) && ticks < 1000) {
        highest = std::min(highest, bomb->mfZ);
        StepTicks(1);
        ++ticks;
    }
    // Climbing 200 ticks (to about 720), then falling: it leaves the list in the step it went off.
    EXPECT_LT(highest, -700.0f);
    EXPECT_EQ(ticks, 436);
    EXPECT_LE(dot->mfLife, 0.0f) << "300 damage within 200";
    EXPECT_EQ(farDot->mfLife, 300.0f);
}

} // namespace
} // namespace Verdania
