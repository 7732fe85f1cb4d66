// The ordinary machines: how each one dies, hunts and attacks, seen from the field.
#include "MachineFixture.h"
#include "engine/scene/Sprite.h"
#include "game/units/enemies/CUnitSumi.h"
#include "game/world/CShadowMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace Verdania {
namespace {

// Puts one machine at a time among bare inhabitants and follows it through its target, state,
// height and shots; the last case runs all kinds together. Many attacks begin on a random draw, so
// tests wait in loops with a tick limit and then assert that the event came. Height is negative
// upwards, and state 2 is an attack. Victims are often moved along with the machine to keep the
// distance fixed.
class MachineRoster : public MachineFixture {};

TEST_F(MachineRoster, EachMachineBurstsIntoItsOwnAmountOfDebrisAndLeaves) {
    // Columns: kind, pieces of debris.
    const int cases[][2] = {{100, 5},  {101, 10}, {102, 1},  {103, 10},
                            {110, 20}, {111, 20}, {112, 30}, {113, 25}};
    for (const auto& c : cases) {
        BuildWorld("", "");
        audio().clearCalls();
        CUnitTeki* machine = Machine(c[0], 400, 300);
        // Anything below zero is enough to die at the next step.
        machine->mfLife = -0.5f;
        StepTicks(1);
        EXPECT_EQ(Effects(303), c[1]) << "kind " << c[0];
        EXPECT_EQ(Played(3), 1) << "kind " << c[0];
        EXPECT_FALSE(Listed(machine)) << "kind " << c[0];
        EXPECT_EQ(util().mpEnemyList->GetCount(), 0);
        util().ReleaseAllLists();
    }
}

TEST_F(MachineRoster, APeepWalksStraightToTheNearestInhabitantAnywhereAndPecksItForFive) {
    BuildWorld("", "");
    CUnitTeki* peep = Machine(100, 40, 40);
    // From (40, 40) this one is about 804 away and the other about 877, so the choice is clear. At
    // 0.4 a tick the walk takes some 2010 ticks, which the limit of 2300 below allows for.
    CUnitBase* nearer = Inhabitant(42, 700, 500);
    CUnitBase* farther = Inhabitant(30, 760, 540);
    StepTicks(1);
    ASSERT_EQ(peep->mpFoodTarget, nearer) << "no range limit: 800 away is still hunted";
    int ticks = 0;
    while (nearer->mfLife == 1000.0f && ticks < 5000) {
        StepTicks(1);
        ++ticks;
    }
    EXPECT_LT(std::hypot(peep->mfX - nearer->mfX, peep->mfY - nearer->mfY), 10.0f);
    EXPECT_FLOAT_EQ(nearer->mfLife, 995.0f);
    EXPECT_EQ(farther->mfLife, 1000.0f);
    // About 800 points at 0.4 per tick.
    EXPECT_LT(ticks, 2300);
}

TEST_F(MachineRoster, APeepDroppedFromTheSkyFallsWithItsShadowAndLands) {
    BuildWorld("", "");
    auto* peep = MachineAs<CUnitSumi>(100, 400, 300);
    peep->mfZ = -300.0f;
    // Negative is upwards, so the Peep first rises above 300. Under a steady pull, landing after
    // about 218 ticks works out at roughly 0.05 a tick.
    peep->mfVZ = -4.0f;
    StepTicks(20);
    ASSERT_NE(peep->mpShadow, nullptr);
    ASSERT_NE(peep->mpShadow->mpShadowSprite, nullptr);
    EXPECT_TRUE(peep->mpShadow->mpShadowSprite->isVisible());
    EXPECT_LT(peep->mfZ, -300.0f) << "it is thrown up before it falls";
    int ticks = 20;
    while (peep->mfZ < 0.0f && ticks < 1000) {
        StepTicks(1);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 218, 3);
    // The landing is handled in the step after the height reaches 0: the flag is set and the
    // shadow's sprite is gone, while the shadow object itself remains.
    StepTicks(1);
    EXPECT_TRUE(peep->mbLanded);
    EXPECT_EQ(peep->mpShadow->mpShadowSprite, nullptr);
    EXPECT_EQ(peep->mfZ, 0.0f);
}

TEST_F(MachineRoster, APeepoHoversAboutAHundredUpAndBombsFromThere) {
    BuildWorld("", "");
    CUnitTeki* peepo = Machine(102, 400, 300);
    CUnitBase* victim = Inhabitant(40, 420, 300);
    float lowest = -1000.0f, highest = 0.0f;
    bool bombed = false;
    for (int t = 0; t < 3000; ++t) {
        // Keep it over its victim so it has a chance to start a run.
        victim->mfX = peepo->mfX + 20.0f;
        victim->mfY = peepo->mfY;
        StepTicks(1);
        if (t > 300) {
            // Up is negative, so the lowest point is the largest mfZ and the highest the smallest.
            // The first 300 ticks are left out to let it reach its hovering height.
            lowest = std::max(lowest, peepo->mfZ);
            highest = std::min(highest, peepo->mfZ);
        }
        for (CUnitBase* shot : *util().mpTamaList) {
            // An age of one tick picks each bomb once, while it is still close to the height it
            // was dropped from.
            if (shot->miKindTwo == 131 && shot->miAliveCount == 1) {
                bombed = true;
                EXPECT_NEAR(shot->mfZ, peepo->mfZ, 5.0f);
                EXPECT_EQ(shot->miKindOne, 120);
            }
        }
    }
    EXPECT_TRUE(bombed);
    EXPECT_GT(highest, -170.0f);
    EXPECT_LT(lowest, -30.0f);
}

TEST_F(MachineRoster, APeepixOnlyOpensFireBetweenFortyAndThreeHundred) {
    BuildWorld("", "");
    CUnitTeki* peepix = Machine(101, 400, 300);
    for (float d : {20.0f, 38.0f, 120.0f, 290.0f, 320.0f, 450.0f}) {
        // Two victims stand too near, two in range and two too far. The distance also serves as
        // the angle in radians, which scatters them in fixed directions.
        Inhabitant(40, 400 + d * std::cos(d), 300 + d * std::sin(d));
    }
    int attacks = 0;
    int rockets = 0;
    for (int t = 0; t < 20000; ++t) {
        const int before = peepix->miUnitState;
        // Target and position are taken before the step, because the choice to fire rests on where
        // things stood then.
        CUnitBase* victim = peepix->mpFoodTarget;
        const float x = peepix->mfX, y = peepix->mfY;
        const int shots = Shots(130);
        StepTicks(1);
        if (before == 0 && peepix->miUnitState == 2) {
            ++attacks;
            ASSERT_NE(victim, nullptr);
            const float d = std::hypot(victim->mfX - x, victim->mfY - y);
            EXPECT_GT(d, 40.0f);
            EXPECT_LT(d, 300.0f);
        }
        // A rise in the count marks a launch. One that coincides with another rocket's end would
        // not show, which is enough for a lower limit.
        if (Shots(130) > shots) {
            ++rockets;
            EXPECT_EQ(peepix->miUnitState, 2);
        }
    }
    EXPECT_GT(attacks, 3);
    EXPECT_GT(rockets, 3);
}

TEST_F(MachineRoster, ARichmondCrushesTheNearestEggAtItsSecondHitAndIgnoresEverythingElse) {
    BuildWorld("", "");
    Machine(103, 400, 300);
    CUnitBase* plant = Inhabitant(40, 404, 300);
    // Blows of 10 take the egg from 15 to 5 at tick 20 and below zero at tick 40. The plant is a
    // unit closer and must still be left alone.
    CUnitBase* egg = Inhabitant(21, 405, 300, 15.0f);
    CUnitBase* later = Inhabitant(21, 700, 300, 15.0f);
    StepTicks(20);
    EXPECT_FLOAT_EQ(egg->mfLife, 5.0f);
    StepTicks(19);
    EXPECT_TRUE(util().mpEggList->Contains(egg));
    StepTicks(1);
    EXPECT_FALSE(util().mpEggList->Contains(egg)) << "crushed at the 40th tick beside it";
    EXPECT_EQ(plant->mfLife, 1000.0f);
    EXPECT_TRUE(util().mpEggList->Contains(later));
    // The other egg, 300 away, is next.
    StepTicks(1200);
    EXPECT_FALSE(util().mpEggList->Contains(later));
}

TEST_F(MachineRoster, AnEbloVolleyDealsOneHundredAndTwentyInFourShots) {
    BuildWorld("", "");
    CUnitTeki* eblo = Machine(111, 400, 300);
    CUnitBase* tooNear = Inhabitant(30, 400, 390, 1000.0f);
    CUnitBase* victim = Inhabitant(30, 600, 300, 1000.0f);
    int ticks = 0;
    while (victim->mfLife == 1000.0f && ticks < 20000) {
        // Both are put back before every step, at 90 and 200 from the Eblo, so its wandering
        // cannot bring the near one into range or take the victim out of it.
        tooNear->mfX = eblo->mfX;
        tooNear->mfY = eblo->mfY + 90.0f;
        victim->mfX = eblo->mfX + 200.0f;
        victim->mfY = eblo->mfY;
        StepTicks(1);
        ++ticks;
    }
    ASSERT_LT(ticks, 20000);
    std::vector<float> hits;
    float life = victim->mfLife;
    // The waiting loop stopped on the first hit, so it is recorded here; the next 200 ticks must
    // add exactly three more.
    hits.push_back(1000.0f - life);
    for (int t = 0; t < 200; ++t) {
        StepTicks(1);
        if (victim->mfLife != life) {
            hits.push_back(life - victim->mfLife);
            life = victim->mfLife;
        }
    }
    EXPECT_EQ(hits, (std::vector<float>{30.0f, 30.0f, 30.0f, 30.0f}));
    EXPECT_EQ(tooNear->mfLife, 1000.0f) << "closer than 100 is never its victim";
}

TEST_F(MachineRoster, AFinisterSalvoIsSixRocketsFannedOut) {
    BuildWorld("", "");
    CUnitTeki* finister = Machine(112, 400, 300);
    CUnitBase* victim = Inhabitant(40, 550, 300);
    std::set<float> headings;
    for (int t = 0; t < 20000 && finister->miUnitState != 2; ++t) {
        victim->mfX = finister->mfX + 150.0f;
        victim->mfY = finister->mfY;
        StepTicks(1);
    }
    ASSERT_EQ(finister->miUnitState, 2);
    // The last rocket leaves at tick 65 of the salvo, before the first can have gone off (age 40).
    StepTicks(66);
    // The set keeps distinct headings only, so six entries mean that no two rockets fly the same
    // way.
    for (CUnitBase* shot : *util().mpTamaList) {
        if (shot->miKindTwo == 130) {
            headings.insert(std::atan2(shot->mfVY, shot->mfVX));
        }
    }
    EXPECT_EQ(Shots(130), 6);
    EXPECT_EQ(headings.size(), 6u);
    EXPECT_GT(Played(5), 0);
}

TEST_F(MachineRoster, AUFAhhFliesHighAndDropsFiveBombsPerRun) {
    BuildWorld("", "");
    CUnitTeki* saucer = Machine(113, 400, 300);
    CUnitBase* victim = Inhabitant(40, 400, 300);
    for (int t = 0; t < 20000 && saucer->miUnitState != 2; ++t) {
        victim->mfX = saucer->mfX + 20.0f;
        victim->mfY = saucer->mfY;
        StepTicks(1);
        // The band is centred on 150 up and holds from the first tick, so the saucer needs no time
        // to climb.
        ASSERT_GE(saucer->mfZ, -190.5f);
        ASSERT_LE(saucer->mfZ, -109.5f);
    }
    ASSERT_EQ(saucer->miUnitState, 2);
    int bombs = 0;
    for (int t = 0; t < 101; ++t) {
        StepTicks(1);
        for (CUnitBase* shot : *util().mpTamaList) {
            // Each bomb has age 1 after just one of these single steps, so none is counted twice.
            bombs += shot->miKindTwo == 131 && shot->miAliveCount == 1;
        }
    }
    EXPECT_EQ(bombs, 5);
    EXPECT_EQ(saucer->miUnitState, 0);
}

TEST_F(MachineRoster, AnInvasionRepeatsTickForTickUnderOneSeed) {
    std::vector<float> runs[2];
    for (auto& run : runs) {
        BuildWorld("", "");
        // Seeded before any unit is made, so both runs draw the same numbers from the first unit
        // on.
        CUtil::SeedRand(77);
        std::vector<CUnitBase*> inhabitants;
        for (int i = 0; i < 12; ++i) {
            inhabitants.push_back(Inhabitant(i % 2 ? 30 : 40, 100.0f + 55.0f * i, 120.0f + 30.0f * (i % 5)));
        }
        // Not kept: a crushed egg leaves the world.
        Inhabitant(21, 420, 260, 15.0f);
        for (int kind : {100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116}) {
            // Kinds 100 to 113 stand 60 apart from x 60; the bosses, 114 to 116, move to their own
            // spots.
            Machine(kind, 60.0f * static_cast<float>(kind - 99), 300);
        }
        StepTicks(1500);
        for (CUnitBase* m : *util().mpEnemyList) {
            // Values go in by list order, so a change in the order of the machines also makes the
            // runs differ.
            run.insert(run.end(), {m->mfX, m->mfY, m->mfZ, m->mfLife, static_cast<float>(m->miUnitState)});
        }
        for (CUnitBase* u : inhabitants) {
            run.push_back(u->mfLife);
        }
        run.push_back(static_cast<float>(util().mpTamaList->GetCount()));
        run.push_back(static_cast<float>(util().mpEffectList->GetCount()));
        run.push_back(static_cast<float>(util().mpEggList->GetCount()));
        util().ReleaseAllLists();
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_GT(runs[0].size(), 55u) << "the released machines are part of the field";
}

} // namespace
} // namespace Verdania
