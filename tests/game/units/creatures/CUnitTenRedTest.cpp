// Rawberries: half ripe from birth, no forest power, and a blast that takes only the nearest machine
// still in play and leaves nothing behind.
#include "game/units/creatures/CUnitTenRed.h"

#include "../ParameterRowOverride.h"
#include "../StandInMachine.h"
#include "CreatureFixture.h"
#include "game/data/CSaveData.h"

#include <gtest/gtest.h>

namespace Verdania {
namespace {

class RawberryFamily : public CreatureFixture {
protected:
    CUnitTenRed* Berry(float x, float y, int ashu = 4) { return Creature<CUnitTenRed>(35, ashu, x, y); }
};

TEST_F(RawberryFamily, EveryBerryStartsAtFifteenOfThirtyWhateverItsRow) {
    BuildWorld("", "");
    for (int ashu : {4, 5, 0, 22}) {
        CUnitTenRed* berry = Berry(400, 300, ashu);
        EXPECT_EQ(berry->mfLife, 15.0f) << "row " << ashu;
        EXPECT_EQ(berry->mfLifeMax, 30.0f) << "row " << ashu;
    }
}

TEST_F(RawberryFamily, BlowsUpOnlyCloserThanSixteenToAMachineInPlay) {
    BuildWorld("", "");
    // Standing still, the berry stays exactly where the case puts it.
    ParameterRowOverride still(4, [](CharParaRecord& r) {
        r.mfTekiSpeed = 0.0f;
        r.mfWalkSpeed = 0.0f;
    });
    // Columns: distance to the machine, machine still in play, the berry blows up.
    struct Case {
        float distance;
        bool machineAlive, blows;
    } cases[] = {{15.9f, true, true}, {16.0f, true, false}, {5.0f, false, false}};
    for (const Case& c : cases) {
        util().mpEnemyList->Destroy();
        CUnitBase* machine = AddStandInMachine(100, 400 + c.distance, 300);
        machine->miAlive = c.machineAlive ? 1 : 0;
        CUnitTenRed* berry = Berry(400, 300);
        StepTicks(3);
        EXPECT_EQ(util().mpTenRedList->Contains(berry), !c.blows) << "at " << c.distance;
        EXPECT_EQ(machine->mfLife, c.blows ? 900.0f : 1000.0f) << "at " << c.distance;
        util().mpTenRedList->Erase(berry);
    }
}

TEST_F(RawberryFamily, TheBlastHitsTheNearestMachineAloneAndLeavesNoCorpse) {
    BuildWorld("", "");
    const int power = CSaveData::GetMoriPow();
    ParameterRowOverride powerful(4, [](CharParaRecord& r) { r.miMoriPowChance = 1; });
    CUnitBase* target = AddStandInMachine(100, 480, 300);
    CUnitBase* bystander = AddStandInMachine(100, 505, 300);
    CUnitTenRed* berry = Berry(400, 300);
    const int ticks = StepUntil([&] { return !util().mpTenRedList->Contains(berry); }, 300);
    EXPECT_GT(ticks, 50) << "it ran up to the machine first";
    EXPECT_LT(ticks, 300);
    EXPECT_EQ(target->mfLife, 900.0f);
    EXPECT_EQ(bystander->mfLife, 1000.0f);
    EXPECT_EQ(util().mpShitaiList->GetCount(), 0);
    EXPECT_EQ(Effects(298), 1) << "one burst";
    EXPECT_EQ(Effects(291), 6) << "six pieces of debris";
    EXPECT_EQ(Played(3), 1);
    EXPECT_EQ(Played(12), 1);
    EXPECT_EQ(CSaveData::GetMoriPow(), power) << "berries earn no forest power";
}

} // namespace
} // namespace Verdania
