// The three bosses: the drop onto their spot, when they may attack, what one attack brings, the beam,
// the bounds they keep, and the fall of the whole invasion with any of them.
#include "MachineFixture.h"
#include "game/units/enemies/CUnitTekiBoss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Verdania {
namespace {

// Steps a real world tick by tick and checks the bosses by what shows in the field: position,
// height, attack state and new members of the enemy and shot lists. The attack cases bring the
// boss down with LandedBoss, wait for state 2 with UntilAttack, then step singly while that state
// lasts. Height is mfZ, negative in the air and 0 on the ground. An attack starts from state 0 and
// returns to it.
class BossMachine : public MachineFixture {
protected:
    // Passes 0, 0 because a boss takes its own spot whatever point it is given. The fall lasts
    // about 100 ticks, so the limit of 200 only stops the wait for a boss that does not land, and
    // the height check then fails.
    CUnitTekiBoss* LandedBoss(int kind) {
        auto* boss = MachineAs<CUnitTekiBoss>(kind, 0, 0);
        for (int t = 0; t < 200 && boss->mfZ < 0.0f; ++t) {
            StepTicks(1);
        }
        EXPECT_EQ(boss->mfZ, 0.0f);
        return boss;
    }
    /// Steps until the boss starts an attack; false when it did not within the limit.
    bool UntilAttack(CUnitTekiBoss* boss, int limit = 20000) {
        // Steps before looking at the state, so the previous attack must be over on entry; a boss
        // still in state 2 would pass for a new attack at once.
        for (int t = 0; t < limit; ++t) {
            StepTicks(1);
            if (boss->miUnitState == 2) {
                return true;
            }
        }
        return false;
    }
    /// Members of a list that joined it in the last step (not yet stepped themselves).
    int NewMembers(CUnitList* list, int kindOne, int kindTwo = -1) {
        int n = 0;
        for (CUnitBase* u : *list) {
            // An age of 0 marks a unit not yet stepped, so a call after every single tick counts
            // each newcomer once. A negative kindTwo accepts any second kind.
            n +=
                u->mfAliveTime == 0.0f && u->miKindOne == kindOne && (kindTwo < 0 || u->miKindTwo == kindTwo);
        }
        return n;
    }
};

TEST_F(BossMachine, EachBossDropsOntoItsOwnSpotAndLandsInADustBurst) {
    // Columns: kind, spot x, spot y.
    const int cases[][3] = {{115, 700, 250}, {116, 400, 250}, {114, 400, 170}};
    for (const auto& c : cases) {
        BuildWorld("", "");
        audio().clearCalls();
        CUnitTeki* boss = Machine(c[0], 123, 456);
        EXPECT_EQ(boss->mfX, c[1]);
        EXPECT_EQ(boss->mfY, c[2]);
        EXPECT_EQ(boss->mfZ, -500.0f);
        // The point given to the factory does not place the boss; it is kept as the wander point.
        EXPECT_EQ(boss->mfWanderX, 123.0f);
        int ticks = 0;
        while (boss->mfZ < 0.0f && ticks < 300) {
            StepTicks(1);
            ++ticks;
        }
        EXPECT_NEAR(ticks, 100, 3) << "kind " << c[0];
        EXPECT_EQ(Effects(304), 40) << "kind " << c[0];
        EXPECT_EQ(Played(2), 1) << "kind " << c[0];
        EXPECT_EQ(boss->mfX, c[1]);
        EXPECT_EQ(boss->mfY, c[2]);
        util().ReleaseAllLists();
    }
}

TEST_F(BossMachine, ABossNeverStartsAnAttackInTheAirAndKeepsInsideItsBounds) {
    // Columns: kind, ticks to watch, highest y. AwfulTower is watched past tick 4000 for its leaps.
    const int cases[][3] = {{115, 3000, 250}, {116, 3000, 250}, {114, 9000, 550}};
    for (const auto& c : cases) {
        BuildWorld("", "");
        CUnitTeki* boss = Machine(c[0], 0, 0);
        Inhabitant(30, 420, 200, 1.0e7f);
        int attacks = 0;
        int airborneAfterLanding = 0;
        bool landed = false;
        for (int t = 0; t < c[1]; ++t) {
            const int before = boss->miUnitState;
            StepTicks(1);
            // Counts the change from 0 to 2 rather than the state, so a long attack adds one.
            if (before == 0 && boss->miUnitState == 2) {
                ++attacks;
                ASSERT_GE(boss->mfZ, 0.0f) << "kind " << c[0] << " tick " << t;
            }
            // Stays true after the first touchdown, so the opening drop is left out below and
            // every later tick in the air adds one. The tower's limit of 100 is therefore in
            // ticks, not leaps.
            landed = landed || boss->mfZ >= 0.0f;
            airborneAfterLanding += landed && boss->mfZ < 0.0f;
            ASSERT_GE(boss->mfX, 0.0f);
            ASSERT_LE(boss->mfX, 800.0f);
            ASSERT_GE(boss->mfY, 0.0f);
            ASSERT_LE(boss->mfY, static_cast<float>(c[2]));
        }
        EXPECT_GT(attacks, 2) << "kind " << c[0];
        if (c[0] == 114) {
            EXPECT_GT(airborneAfterLanding, 100) << "AwfulTower leaps once it has been here a minute";
        }
        util().ReleaseAllLists();
    }
}

TEST_F(BossMachine, ABossShovedInTheAirStaysInsideItsBounds) {
    // Columns: kind, highest y.
    const int cases[][2] = {{115, 250}, {116, 250}, {114, 550}};
    for (const auto& c : cases) {
        for (float push : {-40.0f, 40.0f}) {
            BuildWorld("", "");
            CUnitTeki* boss = Machine(c[0], 0, 0);
            StepTicks(1);
            // Given after one tick, while the boss is still falling. The 120 ticks that follow
            // cover the rest of the drop and the landing.
            boss->mfVX = push;
            boss->mfVY = push;
            for (int t = 0; t < 120; ++t) {
                StepTicks(1);
                ASSERT_GE(boss->mfX, 0.0f) << "kind " << c[0];
                ASSERT_LE(boss->mfX, 800.0f) << "kind " << c[0];
                ASSERT_GE(boss->mfY, 0.0f) << "kind " << c[0];
                ASSERT_LE(boss->mfY, static_cast<float>(c[1])) << "kind " << c[0];
            }
            // Exact equality shows that the push did reach the edge, so the bounds above were
            // really put to work, and that the boss stays there.
            EXPECT_EQ(boss->mfX, push < 0 ? 0.0f : 800.0f);
            util().ReleaseAllLists();
        }
    }
}

TEST_F(BossMachine, TowertonReleasesThreeMachinesOfTheKindDrawnAtTickSeventy) {
    BuildWorld("", "");
    CUnitTekiBoss* towerton = LandedBoss(115);
    Inhabitant(40, 400, 250, 1.0e7f);
    const int kinds[] = {100, 101, 102};
    for (int attack = 0; attack < 4; ++attack) {
        ASSERT_TRUE(UntilAttack(towerton));
        std::vector<int> releasedAt;
        int kind = -1;
        for (int t = 0; t < 201 && towerton->miUnitState == 2; ++t) {
            StepTicks(1);
            for (CUnitBase* m : *util().mpEnemyList) {
                // Skips the boss itself and machines released on earlier ticks, which stay in the
                // list, so each release is seen once.
                if (m == towerton || m->mfAliveTime != 0.0f) {
                    continue;
                }
                releasedAt.push_back(towerton->miUnitStateCount);
                // The pattern is the index into kinds and is read in the tick of the release, so
                // it must have been drawn by then; pattern 1 has to bring kind 101.
                EXPECT_EQ(m->miKindOne, kinds[towerton->miBossPattern]);
                EXPECT_FLOAT_EQ(m->mfLife, m->mfLifeMax * 0.5f);
                EXPECT_EQ(m->mfX, towerton->mfX - 42.0f);
                EXPECT_EQ(m->mfY, towerton->mfY - 42.0f);
                if (kind < 0) {
                    kind = m->miKindOne;
                }
                EXPECT_EQ(m->miKindOne, kind) << "one kind per attack";
            }
        }
        // Counted after the step, the state time has moved one tick on from the release.
        EXPECT_EQ(releasedAt, (std::vector<int>{81, 101, 121}));
        // Lets the state fall back to 0, which the next UntilAttack relies on.
        StepTicks(2);
        EXPECT_EQ(towerton->miUnitState, 0);
    }
}

TEST_F(BossMachine, SilordRainsSevenPeepsOrFiresExactlyOneNuclearBomb) {
    BuildWorld("", "");
    CUnitTekiBoss* silord = LandedBoss(116);
    Inhabitant(40, 300, 200, 1.0e7f);
    bool seen[2] = {false, false};
    // The pattern is drawn, so attacks are repeated until both have been seen, twelve at most.
    for (int attack = 0; attack < 12 && !(seen[0] && seen[1]); ++attack) {
        ASSERT_TRUE(UntilAttack(silord));
        int peeps = 0;
        int bombs = 0;
        for (int t = 0; t < 302 && silord->miUnitState == 2; ++t) {
            StepTicks(1);
            peeps += NewMembers(util().mpEnemyList, 100);
            bombs += NewMembers(util().mpTamaList, 120, 132);
        }
        const int pattern = silord->miBossPattern;
        // Needs a pattern of 0 or 1, the size of seen.
        seen[pattern] = true;
        EXPECT_EQ(peeps, pattern == 0 ? 7 : 0) << "attack " << attack;
        EXPECT_EQ(bombs, pattern == 1 ? 1 : 0) << "attack " << attack;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(BossMachine, TheBeamBurnsTwoPerTickWithinTwentyOfItsAimAndNothingElse) {
    BuildWorld("", "");
    CUnitTekiBoss* tower = LandedBoss(114);
    std::vector<CUnitBase*> field;
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            // A 13 by 13 grid, 13 apart, in columns of alternating kinds. With the aim on a grid
            // point, neighbours at 13 and 18.4 lie inside the radius of 20 and those at 26
            // outside, so nine units burn. At a life near a million a float still holds a loss of
            // 2 exactly.
            field.push_back(Inhabitant(i % 2 == 0 ? 40 : 33, 400.0f + 13.0f * i, 330.0f + 13.0f * j, 1.0e6f));
        }
    }
    ASSERT_TRUE(UntilAttack(tower));
    int burns = 0;
    int spared = 0;
    for (int t = 0; t < 200 && tower->miUnitState == 2; ++t) {
        std::vector<float> before;
        for (CUnitBase* u : field) {
            before.push_back(u->mfLife);
        }
        StepTicks(1);
        for (size_t k = 0; k < field.size(); ++k) {
            // The aim is the tower's wander point, read after the step. Units almost exactly on
            // the rim are skipped next, since rounding could put them on either side.
            const float d = std::hypot(field[k]->mfX - tower->mfWanderX, field[k]->mfY - tower->mfWanderY);
            if (std::fabs(d - 20.0f) < 0.01f) {
                continue;
            }
            const float loss = before[k] - field[k]->mfLife;
            if (d < 20.0f) {
                EXPECT_FLOAT_EQ(loss, 2.0f);
                ++burns;
            } else {
                EXPECT_EQ(loss, 0.0f);
                ++spared;
            }
        }
    }
    EXPECT_GT(burns, 100);
    EXPECT_GT(spared, 1000);
}

TEST_F(BossMachine, ABossFallsTakingEveryMachineWithItOtherBossesIncluded) {
    BuildWorld("", "");
    CUnitTeki* towerton = Machine(115, 0, 0);
    Machine(116, 0, 0);
    Machine(110, 100, 100);
    Machine(100, 200, 100);
    Machine(102, 300, 100);
    StepTicks(5);
    // The bosses are still in the air after five ticks, so this fall does not wait for a landing.
    // The boss leaves in the first step, and the rest must be gone after the second.
    towerton->mfLife = -1.0f;
    StepTicks(1);
    EXPECT_FALSE(Listed(towerton));
    StepTicks(1);
    EXPECT_EQ(util().mpEnemyList->GetCount(), 0);
    // Each bursts once: two bosses of 30, a Roobix of 20, a Peep of 5 and a Peepo of 1.
    EXPECT_EQ(Effects(303), 86);
}

} // namespace
} // namespace Verdania
