// Ellyps, Headram and Rex: bites at machines that land only on a machine still in play, the Headram's
// close search for food, and hungry hunters attacking the small animals.
#include "game/units/creatures/CUnitGamou.h"
#include "game/units/creatures/CUnitThirteen.h"
#include "game/units/creatures/CUnitZusi.h"

#include "../ParameterRowOverride.h"
#include "../StandInMachine.h"
#include "CreatureFixture.h"
#include "game/data/CharPara.h"
#include "game/services/Korvel_SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Verdania {
namespace {

class BitingFamilies : public CreatureFixture {};

TEST_F(BitingFamilies, AStrikeSoundsAlwaysButHurtsOnlyAMachineStillInPlay) {
    BuildWorld("", "");
    // Columns: kind, species row, strike sound, ground power, the machine stays in play until the strike.
    struct Case {
        int kind, ashu, sound;
        float power;
        bool stays;
    } cases[] = {{32, 10, 18, 30, true},  {32, 10, 18, 30, false}, {33, 14, 15, 60, true},
                 {33, 14, 15, 60, false}, {34, 22, 10, 80, true},  {34, 22, 10, 80, false}};
    for (const Case& c : cases) {
        util().mpEnemyList->Destroy();
        Korvel_SoundManager::ResetSoundEffectsNum();
        audio().clearCalls();
        CUnitBase* machine = AddStandInMachine(100, 410, 300);
        CUnitTen* biter = Creature<CUnitTen>(c.kind, c.ashu, 400, 300);
        StepUntil([&] { return biter->miAnimMode == 2; }, 200);
        ASSERT_EQ(biter->miAnimMode, 2) << "kind " << c.kind;
        if (!c.stays) {
            machine->miAlive = 0;
        }
        StepUntil([&] { return biter->miAnimMode == 0; }, 200);
        EXPECT_EQ(Played(c.sound), 1) << "kind " << c.kind;
        EXPECT_EQ(machine->mfLife, c.stays ? 1000.0f - c.power : 1000.0f) << "kind " << c.kind;
        EXPECT_EQ(Played(12), c.stays ? 1 : 0) << "kind " << c.kind;
        util().mKindListMap[c.kind]->Erase(biter);
    }
}

TEST_F(BitingFamilies, AHungryHeadramWalksAlmostOntoItsDestination) {
    BuildWorld("", "");
    auto* headram = Creature<CUnitZusi>(33, 14, 400, 300);
    headram->mfLife = 100.0f; // hungry, and no Orchard or Palm in the world
    headram->mfWanderX = 420.0f;
    headram->mfWanderY = 300.0f;
    float lastDistance = 0.0f;
    StepUntil(
        [&] {
            if (headram->mfWanderX != 420.0f) {
                return true;
            }
            lastDistance = std::hypot(420.0f - headram->mfX, 300.0f - headram->mfY);
            return false;
        },
        400);
    EXPECT_NE(headram->mfWanderX, 420.0f) << "it picked a new destination in the end";
    // A Dot would have turned away 32 out; the Headram goes on to within the square root of 32.
    EXPECT_LT(lastDistance, std::sqrt(32.0f));
    EXPECT_GT(lastDistance, std::sqrt(32.0f) - 0.5f);
}

TEST_F(BitingFamilies, HungryEllypsAndRexAttackDotsAndOozies) {
    BuildWorld("", "");
    // Columns: hunter kind, hunter row, prey kind.
    const int cases[][3] = {{32, 10, 30}, {32, 12, 31}, {34, 22, 30}, {34, 25, 31}};
    for (const auto& c : cases) {
        CUnitBase* prey = Inhabitant(c[2], 440, 300);
        auto* hunter = Creature<CUnitTen>(c[0], c[1], 400, 300);
        hunter->mfLife = 50.0f;
        const float power = static_cast<float>(getMyChar()->GetRow(c[1]).miPowerGround);
        StepUntil([&] { return prey->mfLife < 1000.0f; }, 400);
        EXPECT_EQ(prey->mfLife, 1000.0f - power) << "row " << c[1] << " on kind " << c[2];
        util().mKindListMap[c[0]]->Erase(hunter);
        util().mKindListMap[c[2]]->Erase(prey);
    }
}

TEST_F(BitingFamilies, AnAttackOnAMachineStartsOnlyWithinTheRowsReach) {
    BuildWorld("", "");
    // Columns: kind, species row.
    const int cases[][2] = {{32, 10}, {33, 14}, {34, 22}};
    for (const auto& c : cases) {
        const CharParaRecord& row = getMyChar()->GetRow(c[1]);
        auto* biter = Creature<CUnitTen>(c[0], c[1], 400, 300);
        // Neither hungry nor ready to breed: it roams, and a roaming animal faces machines.
        biter->mfLife = static_cast<float>(std::min(row.miBreedAbove, row.miLifeMax) - 1);
        CUnitBase* machine = AddStandInMachine(100, 0, 0);
        auto holdAt = [&](float distance, int ticks) {
            for (int t = 0; t < ticks && biter->miAnimMode != 2; ++t) {
                machine->mfX = biter->mfX + distance;
                machine->mfY = biter->mfY;
                StepTicks(1);
            }
        };
        holdAt(static_cast<float>(row.miReach) + 0.5f, 120);
        EXPECT_NE(biter->miAnimMode, 2) << "kind " << c[0] << " attacked from beyond its reach";
        holdAt(static_cast<float>(row.miReach) - 0.5f, 2);
        EXPECT_EQ(biter->miAnimMode, 2) << "kind " << c[0] << " did not attack within its reach";
        util().ReleaseAllLists();
    }
}

TEST_F(BitingFamilies, ARoamingEllypsKeepsItsDestinationUntilItArrives) {
    BuildWorld("", "");
    const CharParaRecord& row = getMyChar()->GetRow(10);
    auto* ellyps = Creature<CUnitThirteen>(32, 10, 60, 300);
    ellyps->mfLife = static_cast<float>(std::min(row.miBreedAbove, row.miLifeMax) - 1);
    ASSERT_GE(ellyps->mfLife, static_cast<float>(row.miHungryBelow));
    ellyps->mfWanderX = 740.0f;
    ellyps->mfWanderY = 300.0f;
    // Other animals change their mind one tick in 500; across the field that would happen about
    // nine times in ten.
    const int ticks = StepUntil([&] { return ellyps->mfWanderX != 740.0f || ellyps->mfWanderY != 300.0f; }, 4000);
    ASSERT_LT(ticks, 4000);
    EXPECT_LT(std::hypot(740.0f - ellyps->mfX, 300.0f - ellyps->mfY), 33.0f) << "changed course after " << ticks;
}

} // namespace
} // namespace Verdania
