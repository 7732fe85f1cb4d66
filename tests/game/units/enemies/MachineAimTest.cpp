// Where and when the machines' weapons go off: Peepo's bomb in its run, Eblo's muzzle at the gun of its
// facing, Finister's fan of rockets, AwfulTower's spiralling beam and its leaps after its first minute.
#include "MachineFixture.h"
#include "game/units/enemies/CUnitTekiBoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Verdania {
namespace {

class MachineAim : public MachineFixture {
protected:
    /// Steps until `machine` starts an attack, keeping `victim` at (dx, dy) from it; false when it did
    /// not within the limit.
    bool UntilAttack(CUnitTeki* machine, CUnitBase* victim, float dx, float dy, int limit = 20000) {
        for (int t = 0; t < limit && machine->miUnitState != 2; ++t) {
            victim->mfX = machine->mfX + dx;
            victim->mfY = machine->mfY + dy;
            StepTicks(1);
        }
        return machine->miUnitState == 2;
    }
    /// Units of `list` made in the last step (not stepped yet) of effect or shot type `kindTwo`.
    static std::vector<CUnitBase*> Fresh(CUnitList* list, int kindTwo) {
        std::vector<CUnitBase*> fresh;
        for (CUnitBase* u : *list) {
            if (u->miKindTwo == kindTwo && u->mfAliveTime == 0.0f) {
                fresh.push_back(u);
            }
        }
        return fresh;
    }
    static float Wrapped(float angle) { return std::remainder(angle, 6.2831853f); }
};

// Columns for the gunners: where the victim stands from the machine (x, y; y up), and the gun that
// fires toward it as an offset from the machine (x, y before the half cell is taken off y for Eblo).
struct Facing {
    float dx, dy;
    float gunX, gunY;
};

TEST_F(MachineAim, APeepoDropsItsBombWhenItsRunIsFortyTicksOld) {
    BuildWorld("", "");
    CUnitTeki* peepo = Machine(102, 400, 300);
    CUnitBase* victim = Inhabitant(40, 420, 300);
    ASSERT_TRUE(UntilAttack(peepo, victim, 20.0f, 0.0f));
    int ticks = 0;
    while (Fresh(util().mpTamaList, 131).empty() && ticks < 200) {
        StepTicks(1);
        ++ticks;
    }
    // The step that starts the run already counts its first tick.
    EXPECT_EQ(ticks, 39);
}

TEST_F(MachineAim, EbloFlashesAtTheGunOfTheQuadrantItFaces) {
    const Facing cases[] = {
        {150, 60, 56, 146}, {-150, 60, -56, 146}, {-150, -60, -76, 96}, {150, -60, 76, 96}};
    for (const Facing& c : cases) {
        BuildWorld("", "");
        CUnitTeki* eblo = Machine(111, 400, 280);
        CUnitBase* victim = Inhabitant(30, 0, 0, 1.0e6f);
        ASSERT_TRUE(UntilAttack(eblo, victim, c.dx, c.dy));
        int flashes = 0;
        for (int t = 0; t < 60; ++t) {
            StepTicks(1);
            for (CUnitBase* flash : Fresh(util().mpEffectList, 292)) {
                ++flashes;
                EXPECT_FLOAT_EQ(flash->mfX, eblo->mfX + c.gunX) << c.dx << "," << c.dy;
                EXPECT_FLOAT_EQ(flash->mfY, eblo->mfY + c.gunY - eblo->miCellW / 2.0f) << c.dx << "," << c.dy;
            }
        }
        EXPECT_EQ(flashes, 4) << "one flash per shot of the volley";
        util().ReleaseAllLists();
    }
}

TEST_F(MachineAim, FinisterFansSixRocketsFromTheBatteryItFaces) {
    // Columns as for Eblo, plus the middle heading of that battery.
    struct Case {
        Facing at;
        float heading;
    } cases[] = {{{150, 60, 64, 113}, 0.785f},
                 {{-150, 60, -64, 113}, 2.355f},
                 {{-150, -60, -64, 81}, -2.355f},
                 {{150, -60, 64, 81}, -0.785f}};
    // The spread of each rocket about the middle heading, in firing order.
    const float spreads[] = {-0.3925f, -0.58875f, 0.0f, -0.19625f, 0.3925f, 0.19625f};
    for (const Case& c : cases) {
        BuildWorld("", "");
        CUnitTeki* finister = Machine(112, 400, 280);
        CUnitBase* victim = Inhabitant(40, 0, 0, 1.0e6f);
        ASSERT_TRUE(UntilAttack(finister, victim, c.at.dx, c.at.dy));
        // Columns: heading, and where the rocket left from, as each one is fired.
        struct Launch {
            float heading, x, y;
        };
        std::vector<Launch> salvo;
        for (int t = 0; t < 70; ++t) {
            StepTicks(1);
            for (CUnitBase* rocket : Fresh(util().mpTamaList, 130)) {
                salvo.push_back({std::atan2(rocket->mfVY, rocket->mfVX), rocket->mfX, rocket->mfY});
            }
        }
        ASSERT_EQ(salvo.size(), 6u) << c.at.dx << "," << c.at.dy;
        for (size_t i = 0; i < salvo.size(); ++i) {
            EXPECT_NEAR(Wrapped(salvo[i].heading - c.heading - spreads[i]), 0.0f, 1e-3f) << "rocket " << i;
            EXPECT_FLOAT_EQ(salvo[i].x, finister->mfX + c.at.gunX) << "rocket " << i;
            EXPECT_FLOAT_EQ(salvo[i].y, finister->mfY + c.at.gunY) << "rocket " << i;
        }
        util().ReleaseAllLists();
    }
}

class AwfulTower : public MachineAim {
protected:
    CUnitTekiBoss* Landed() {
        auto* boss = MachineAs<CUnitTekiBoss>(114, 0, 0);
        for (int t = 0; t < 200 && boss->mfZ < 0.0f; ++t) {
            StepTicks(1);
        }
        EXPECT_EQ(boss->mfZ, 0.0f);
        return boss;
    }
};

TEST_F(AwfulTower, ItsBeamSpiralsInTowardTheVictimFourPointsATick) {
    BuildWorld("", "");
    CUnitTekiBoss* boss = Landed();
    CUnitBase* victim = Inhabitant(40, boss->mfX + 150.0f, boss->mfY + 150.0f, 1.0e6f);
    ASSERT_TRUE(UntilAttack(boss, victim, 150.0f, 150.0f));
    StepTicks(1); // the first tick of the attack throws the aim near the victim
    const float startDistance = std::hypot(victim->mfX - boss->mfWanderX, victim->mfY - boss->mfWanderY);
    for (int t = 0; t < 40 && boss->miUnitState == 2; ++t) {
        const float x = boss->mfWanderX;
        const float y = boss->mfWanderY;
        const float toVictim = std::atan2(victim->mfY - y, victim->mfX - x);
        StepTicks(1);
        const float dx = boss->mfWanderX - x;
        const float dy = boss->mfWanderY - y;
        EXPECT_NEAR(std::hypot(dx, dy), 4.0f, 1e-3f) << "tick " << t;
        // It moves at 1.256 radians to the side of the victim's direction: in, and around.
        EXPECT_NEAR(Wrapped(std::atan2(dy, dx) - toVictim), 1.256f, 1e-3f) << "tick " << t;
    }
    EXPECT_LT(std::hypot(victim->mfX - boss->mfWanderX, victim->mfY - boss->mfWanderY), startDistance);
}

TEST_F(AwfulTower, ItFirstLeapsWhenItsAgeReachesFourThousandAndLandsFarAway) {
    BuildWorld("", "");
    CUnitTekiBoss* boss = Landed();
    // Nothing to attack: it stays idle, so only its age decides when it leaps.
    while (boss->miAliveCount < 3999) {
        StepTicks(1);
        ASSERT_EQ(boss->mfZ, 0.0f) << "left the ground at age " << boss->miAliveCount;
    }
    const float x = boss->mfX;
    const float y = boss->mfY;
    StepTicks(2);
    EXPECT_LT(boss->mfZ, 0.0f) << "in the air just after age 4000";
    for (int t = 0; t < 400 && boss->mfZ < 0.0f; ++t) {
        StepTicks(1);
    }
    EXPECT_EQ(boss->mfZ, 0.0f);
    const float leap = std::hypot(boss->mfX - x, boss->mfY - y);
    EXPECT_GT(leap, 150.0f);
    EXPECT_LT(leap, 400.0f);
}

} // namespace
} // namespace Verdania
