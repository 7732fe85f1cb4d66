// Palms: spore volleys at flying machines only, one spore per volley; growth with age; rooted plants
// that never push each other apart.
#include "game/units/creatures/CUnitNawate.h"

#include "../StandInMachine.h"
#include "CreatureFixture.h"
#include "game/units/creatures/CUnitKoboreguchi.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

class PalmFamily : public CreatureFixture {};

TEST_F(PalmFamily, FiresOneSporePerVolleyAtAFlyingMachine) {
    BuildWorld("", "");
    CUnitBase* flyer = AddStandInMachine(100, 600, 300, -30.0f);
    auto* palm = Creature<CUnitNawate>(41, 37, 400, 300);
    StepUntil([&] { return util().mpTamaList->CountKindTwo(296) > 0; }, 100);
    ASSERT_EQ(util().mpTamaList->GetCount(), 1);
    CUnitBase* spore = util().mpTamaList->Get(0);
    EXPECT_EQ(spore->miKindOne, 121);
    EXPECT_EQ(spore->mpTekiTarget, flyer);
    EXPECT_EQ(spore->miAshu, 37);
    EXPECT_GT(spore->mfVX, 2.9f) << "toward the machine";
    EXPECT_EQ(palm->miAnimIndex, 1) << "fired from within the volley";

    const ShotWatch watch = WatchShots(palm, flyer, 296, 200);
    EXPECT_GE(watch.actions, 3);
    EXPECT_EQ(watch.shots, watch.actions);
}

TEST_F(PalmFamily, PlaysItsVolleyAtAGroundMachineButNeverFires) {
    BuildWorld("", "");
    // A Leland Palm has ground power as well as air power, so it takes the ground machine for its enemy.
    CUnitBase* machine = AddStandInMachine(100, 600, 300, 0.0f);
    auto* palm = Creature<CUnitNawate>(41, 37, 400, 300);
    const ShotWatch watch = WatchShots(palm, machine, 296, 200);
    EXPECT_GE(watch.actions, 3);
    EXPECT_EQ(watch.shots, 0);
}

TEST_F(PalmFamily, PlantsStayRootedApartAndOnlyPalmsGrowWithAge) {
    BuildWorld("", "");
    // Columns: kind, species row, scale after 130 ticks (two minutes of age for a Palm).
    struct Case {
        int kind, ashu;
        float scale;
    } cases[] = {{41, 34, 0.64f}, {44, 46, 0.6f}};
    for (const Case& c : cases) {
        CUnitTen* a = Creature<CUnitTen>(c.kind, c.ashu, 400, 300);
        CUnitTen* b = Creature<CUnitTen>(c.kind, c.ashu, 405, 300);
        StepTicks(130);
        for (CUnitTen* plant : {a, b}) {
            EXPECT_EQ(plant->mpFriendTarget, nullptr) << "kind " << c.kind;
            EXPECT_NEAR(plant->mfScale, c.scale, 1e-5f) << "kind " << c.kind;
        }
        EXPECT_EQ(a->mfX, 400.0f) << "kind " << c.kind;
        EXPECT_EQ(b->mfX, 405.0f) << "kind " << c.kind;
    }
}

TEST_F(PalmFamily, AnAttackingPlantWithersInsteadOfDying) {
    BuildWorld("", "");
    for (int kind : {41, 44}) {
        CUnitTen* plant = Creature<CUnitTen>(kind, kind == 41 ? 35 : 47, 300, 200);
        plant->mfLife = -1.0f;
        StepTicks(1);
        EXPECT_FALSE(util().mKindListMap[kind]->Contains(plant)) << "kind " << kind;
    }
    EXPECT_EQ(util().mpShitaiList->GetCount(), 0);
    ASSERT_EQ(util().mpKareList->GetCount(), 2);
    EXPECT_EQ(util().mpKareList->Get(0)->miKindTwo, 41);
    EXPECT_EQ(util().mpKareList->Get(1)->miKindTwo, 44);
}

} // namespace
} // namespace Verdania
