// Trenches: a melt that starts within reach plus a little for its size and, when it strikes, hurts and
// pulls in every animal and machine strictly inside its radius, sparing the plants.
#include "game/units/creatures/CUnitKoboreguchi.h"

#include "../StandInMachine.h"
#include "CreatureFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Verdania {
namespace {

class TrenchFamily : public CreatureFixture {
protected:
    float Distance(const CUnitBase* a, const CUnitBase* b) {
        return std::hypot(b->mfX - a->mfX, b->mfY - a->mfY);
    }
};

TEST_F(TrenchFamily, AMeltStartsCloserThanReachPlusThreeAtScaleSixTenths) {
    BuildWorld("", "");
    // A Trench's reach is 30. Columns: machine distance, melt begun.
    const std::pair<float, bool> cases[] = {{32.5f, true}, {33.5f, false}};
    for (const auto& [distance, melts] : cases) {
        util().mpEnemyList->Destroy();
        AddStandInMachine(100, 400 + distance, 300);
        auto* trench = Creature<CUnitKoboreguchi>(44, 46, 400, 300);
        StepTicks(2);
        EXPECT_EQ(trench->miAnimMode == 2, melts) << "at " << distance;
        util().mpKoboreguchiList->Erase(trench);
    }
}

TEST_F(TrenchFamily, AMeltHitsEveryAnimalAndMachineStrictlyInsideItsRadius) {
    BuildWorld("", "");
    auto* trench = Creature<CUnitKoboreguchi>(44, 46, 400, 300);
    // At scale 0.6 and reach 30 the melt strikes within 0.6 x (20 + 30) = 30.
    CUnitBase* trigger = AddStandInMachine(100, 420, 300);
    CUnitBase* machine = AddStandInMachine(113, 400, 275);
    CUnitBase* dot = Inhabitant(30, 400, 329);
    CUnitBase* rex = Inhabitant(34, 385, 310);
    CUnitBase* onTheRim = Inhabitant(31, 370, 300);
    CUnitBase* palm = Inhabitant(41, 405, 300);
    CUnitBase* otherTrench = Inhabitant(44, 395, 300);
    struct Before {
        CUnitBase* unit;
        float distance;
    } hit[] = {{trigger, 20}, {machine, 25}, {dot, 29}, {rex, Distance(trench, rex)}};
    StepUntil([&] { return Played(12) > 0; }, 200);
    for (const Before& b : hit) {
        EXPECT_EQ(b.unit->mfLife, 1000.0f - 120.0f) << "kind " << b.unit->miKindOne;
        EXPECT_NEAR(Distance(trench, b.unit), b.distance - 8.0f, 1e-3f) << "kind " << b.unit->miKindOne;
    }
    for (CUnitBase* spared : {onTheRim, palm, otherTrench}) {
        EXPECT_EQ(spared->mfLife, 1000.0f) << "kind " << spared->miKindOne;
    }
    EXPECT_EQ(onTheRim->mfX, 370.0f);
    EXPECT_EQ(Played(12), 1) << "one sound for the whole melt";
    EXPECT_EQ(Effects(291), 12) << "three pieces of debris at each unit hit";
}

} // namespace
} // namespace Verdania
