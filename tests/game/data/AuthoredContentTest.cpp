// Loads every committed species row and stage file and checks that each fits the rules the units and
// the mission-end tests rely on: row kinds by family, usable divisors, stage kinds and timings.
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/data/CLoadStage.h"
#include "game/data/CharPara.h"
#include "game/services/CUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Verdania::testing {
namespace {

class AuthoredContent : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(VERDANIA_SOURCE_DIR "/assets");
    }
    void TearDown() override { eng::FileUtils::destroyInstance(); }

    static int Count(const std::vector<int>& kinds, int kind) {
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }
};

TEST_F(AuthoredContent, SpeciesTableHasFiftyUsableRows) {
    InitmChar();
    eng::LogCapture log;
    getMyChar()->LoadParams();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (int row = 0; row < CharPara::kRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const CharParaRecord& r = getMyChar()->GetRow(row);
        int family = CUtil::GetTypeAnimalTypeFromAnimalIndex(row);
        EXPECT_EQ(r.miKind, family);
        ASSERT_GE(r.miParentAshu, 0);
        ASSERT_LT(r.miParentAshu, CharPara::kRowCount);
        // A variant is drawn by a seed or egg of its parent row and then built by that family's class.
        EXPECT_EQ(CUtil::GetTypeAnimalTypeFromAnimalIndex(r.miParentAshu), family);
        EXPECT_GE(r.miChance, 1);
        EXPECT_GE(r.miAgeTicks, 1);
        EXPECT_GE(r.miBirthChance, 1);
        EXPECT_GE(r.miMoriPowChance, 1);
        EXPECT_GE(r.miBirthRange, 1);
        EXPECT_GE(r.miAttackTicks, 1);
        EXPECT_GE(r.miShotTicks, 1);
        EXPECT_GE(r.miTimeOfDay, 0);
        EXPECT_LE(r.miTimeOfDay, 2);
        EXPECT_GE(r.miWeekday, 0);
        EXPECT_LE(r.miWeekday, 7);
        EXPECT_GE(r.miNeedMoriPow, 0);
        EXPECT_GE(r.miLife, 1);
        EXPECT_LE(r.miLife, r.miLifeMax);
        EXPECT_GE(r.miBlueDrop, 0);
        EXPECT_GE(r.miRedDrop, 0);
        EXPECT_GT(r.mfStartScale, 0.0f);
        EXPECT_LE(r.mfStartScale, 1.0f);
        if (family >= 40) {
            // Plants sprout at scale 0.6 and must grow to 1.0, the trees to drop fruit.
            EXPECT_GT(r.mfGrowth, 0.0f);
            EXPECT_GE(r.miSpacing, 1);
        } else if (family != 35) {
            // Creatures that eat must be able to end a hunger bout and to afford an egg.
            EXPECT_LT(r.miHungryBelow, r.miFullAbove);
            EXPECT_LE(r.miFullAbove, r.miLifeMax);
            EXPECT_GT(r.miEatGain, 0);
            EXPECT_GE(r.miEatTicks, 28) << "the bite animation lasts 28 ticks";
            EXPECT_LT(r.miBreedCost, r.miBreedAbove);
        }
    }
    // Base rows breed true: the only row drawn for a base row's own seeds and eggs with no forest
    // power is the base row itself.
    for (int base : {0, 4, 6, 10, 14, 22, 30, 34, 38, 42, 46}) {
        EXPECT_EQ(getMyChar()->GetRow(base).miParentAshu, base);
        EXPECT_EQ(getMyChar()->GetRow(base).miNeedMoriPow, 0);
        EXPECT_EQ(getMyChar()->GetRow(base).miChance, 1);
    }
    // A Rawberry never forages (a forager ignores machines) and never lays eggs (it does not eat).
    for (int row : {4, 5}) {
        EXPECT_LT(getMyChar()->GetRow(row).miHungryBelow, 0);
        EXPECT_GE(getMyChar()->GetRow(row).miBreedAbove, 15);
        EXPECT_GT(getMyChar()->GetRow(row).miPowerGround, 0);
    }
    // The Worchard comes only on Wednesdays; Palms shoot flyers only.
    EXPECT_EQ(getMyChar()->GetRow(41).miWeekday, 4);
    for (int row = 34; row <= 37; ++row) {
        EXPECT_GT(getMyChar()->GetRow(row).miPowerAir, 0);
    }
}

// The stage list, with what the mission-end tests ask of each stage.
struct StageGoal {
    int miStage;
    int miClockLimit;          ///< ticks the clear waits for; 0 when the goal is a count
    std::vector<int> mvMustMeet; ///< machine kinds the player must see (and beat) before the limit
    std::vector<int> mvStartKinds; ///< starting kinds the goal cannot do without
};

std::vector<StageGoal> StageGoals() {
    std::vector<StageGoal> goals;
    for (int s = 1; s <= 50; ++s) {
        goals.push_back({s, 0, {}, {}});
    }
    for (int s : {53, 54, 55, 57}) {
        goals.push_back({s, 0, {}, {}});
    }
    auto set = [&](int s, int limit, std::vector<int> meet, std::vector<int> start) {
        for (StageGoal& g : goals) {
            if (g.miStage == s) {
                g = {s, limit, meet, start};
            }
        }
    };
    set(1, 0, {}, {30});
    set(2, 0, {}, {40});
    set(3, 0, {}, {40});
    set(4, 0, {}, {30, 40});
    set(5, 0, {}, {30});
    set(6, 0, {}, {30, 40});
    set(7, 18010, {100}, {});
    set(8, 0, {}, {42});
    set(9, 0, {}, {32});
    set(10, 0, {}, {31, 42});
    set(11, 0, {}, {30, 40});
    set(12, 18010, {100}, {});
    set(13, 18010, {102}, {30, 40});
    set(14, 18010, {101}, {});
    set(15, 18010, {110}, {40});
    set(16, 18010, {111}, {});
    set(17, 36010, {}, {33, 34, 42});
    set(18, 25210, {112}, {});
    set(19, 36010, {113}, {41});
    set(22, 32410, {100, 101, 102}, {});
    set(24, 28810, {100, 110}, {});
    set(25, 21610, {110, 111}, {});
    set(26, 25210, {111, 112}, {});
    set(29, 3610, {103}, {});
    set(32, 23410, {}, {});
    set(34, 10810, {110, 103}, {});
    set(35, 14410, {100}, {});
    set(36, 21610, {110}, {});
    set(37, 25210, {111}, {});
    set(38, 28810, {112}, {});
    set(40, 25210, {100}, {});
    set(41, 0, {}, {40});
    set(43, 370, {112, 111, 102}, {});
    set(44, 18010, {110}, {});
    set(45, 36010, {102, 110}, {41});
    set(46, 36010, {100, 113}, {41});
    set(47, 36010, {100, 101, 102}, {});
    set(48, 21610, {103, 113}, {41});
    set(49, 90010, {}, {});
    set(50, 0, {}, {31, 40});
    set(53, 72010, {115}, {});
    set(54, 54010, {116}, {});
    set(55, 72010, {114}, {});
    return goals;
}

TEST_F(AuthoredContent, EveryStageFileFitsItsGoal) {
    const std::set<int> machines = {100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116};
    const std::set<int> starts = {30, 31, 32, 33, 34, 35, 40, 41, 42, 43, 44};
    for (const StageGoal& goal : StageGoals()) {
        SCOPED_TRACE("stage " + std::to_string(goal.miStage));
        CLoadStage::SetStageNum(goal.miStage);
        CLoadStage stage;
        eng::LogCapture log;
        stage.LoadMissionData();
        // Only the two file-name lines: no missing file, no bad count, no short line.
        EXPECT_EQ(log.lines().size(), 2u) << log.lines().back();

        ASSERT_GT(stage.miInitCount, 0);
        for (int i = 0; i < stage.miInitCount; ++i) {
            EXPECT_TRUE(starts.count(stage.mpInitKind[i])) << stage.mpInitKind[i];
            // Seeds and eggs sprout and hatch only inside the field (y 30-540 for seeds).
            EXPECT_GT(stage.mpInitX[i], 0);
            EXPECT_LT(stage.mpInitX[i], 800);
            EXPECT_GE(stage.mpInitY[i], 30);
            EXPECT_LT(stage.mpInitY[i], 540);
        }
        for (int kind : goal.mvStartKinds) {
            EXPECT_GT(Count(stage.mpInitKind, kind), 0) << "start kind " << kind;
        }
        if (goal.miStage == 44) {
            EXPECT_GE(stage.miInitCount, 50) << "the stage fails below 50 friends after a minute";
        }

        std::map<int, int> firstArrival;
        for (int i = 0; i < stage.miEnemyCount; ++i) {
            int kind = stage.mpEnemyKind[i];
            EXPECT_TRUE(kind == 302 || machines.count(kind)) << kind;
            EXPECT_GE(stage.mpEnemyTime[i], 0);
            if (kind == 302) {
                continue;
            }
            EXPECT_GE(stage.mpEnemyX[i], 0);
            EXPECT_LE(stage.mpEnemyX[i], 800);
            EXPECT_GE(stage.mpEnemyY[i], 20);
            EXPECT_LE(stage.mpEnemyY[i], 560);
            if (!firstArrival.count(kind) || stage.mpEnemyTime[i] < firstArrival[kind]) {
                firstArrival[kind] = stage.mpEnemyTime[i];
            }
            // Big machines are announced: a warning no more than ten seconds ahead.
            if (kind >= 110) {
                bool warned = false;
                for (int w = 0; w < stage.miEnemyCount; ++w) {
                    int lead = stage.mpEnemyTime[i] - stage.mpEnemyTime[w];
                    warned = warned || (stage.mpEnemyKind[w] == 302 && lead >= 0 && lead <= 600);
                }
                EXPECT_TRUE(warned) << "kind " << kind << " at " << stage.mpEnemyTime[i];
            }
        }
        // A clear that waits for "no machine of kind K past the limit" would pass unearned if K
        // arrived only after the limit.
        for (int kind : goal.mvMustMeet) {
            ASSERT_TRUE(firstArrival.count(kind)) << "kind " << kind;
            EXPECT_LT(firstArrival[kind], goal.miClockLimit) << "kind " << kind;
        }
        if (goal.miClockLimit > 0 && goal.mvMustMeet.empty() && goal.miStage != 17) {
            EXPECT_FALSE(firstArrival.empty());
        }
    }
}

TEST_F(AuthoredContent, StagesWithOneNamedArrival) {
    // Columns: stage, machine kind, how many of it the schedule brings.
    const int cases[][3] = {{7, 100, 1},   {12, 100, 5}, {13, 102, 3}, {14, 101, 2}, {15, 110, 1},
                            {16, 111, 1},  {18, 112, 1}, {19, 113, 1}, {29, 103, 1}, {36, 110, 3},
                            {37, 111, 3},  {38, 112, 3}, {53, 115, 1}, {54, 116, 1}, {55, 114, 1}};
    for (const auto& c : cases) {
        CLoadStage::SetStageNum(c[0]);
        CLoadStage stage;
        eng::LogCapture quiet;
        stage.LoadMissionData();
        EXPECT_EQ(Count(stage.mpEnemyKind, c[1]), c[2]) << "stage " << c[0];
    }
}

TEST_F(AuthoredContent, DecayFeedsTheFamilyChangesTheStagesTeach) {
    InitmChar();
    eng::LogCapture quiet;
    getMyChar()->LoadParams();
    // Columns: first row, last row, colour (true = red), least food one death must leave, and the
    // family change it pays for.
    struct Drop {
        int first, last;
        bool red;
        int least;
        const char* why;
    };
    const Drop drops[] = {
        {30, 33, false, 1, "two culled Shrubs make an Orchard seed, one an Oozy egg"},
        {0, 3, true, 2, "one culled Dot turns a Dot egg into an Ellyps egg or a Shrub seed into a Palm seed"},
        {6, 9, false, 1, "a culled Oozy moves an Oozy egg toward a Headram egg"},
        {38, 41, false, 2, "two Orchards make a Greenroof seed"},
        {10, 13, true, 1, "Ellypses feed Ellyps eggs toward Rex eggs"},
        {22, 29, true, 1, "Rexes feed Rex eggs toward a Dot burst"},
        {14, 21, false, 1, "Headrams feed Headram eggs toward a Dot burst"},
    };
    for (const Drop& d : drops) {
        for (int row = d.first; row <= d.last; ++row) {
            const CharParaRecord& r = getMyChar()->GetRow(row);
            EXPECT_GE(d.red ? r.miRedDrop : r.miBlueDrop, d.least) << "row " << row << ": " << d.why;
        }
    }
}

TEST_F(AuthoredContent, StartingTreesAreGrownBeforeTheFirstGroundMachine) {
    InitmChar();
    eng::LogCapture quiet;
    getMyChar()->LoadParams();
    // A tree drops fruit only at full scale: it sprouts at tick 1001 at scale 0.6 and grows by its
    // growth every 60 ticks.
    const CharParaRecord& tree = getMyChar()->GetRow(42);
    int grown = 1001 + static_cast<int>(std::ceil((1.0f - 0.6f) / tree.mfGrowth)) * 60;
    for (const StageGoal& goal : StageGoals()) {
        CLoadStage::SetStageNum(goal.miStage);
        CLoadStage stage;
        stage.LoadMissionData();
        if (Count(stage.mpInitKind, 43) == 0) {
            continue;
        }
        for (int i = 0; i < stage.miEnemyCount; ++i) {
            int kind = stage.mpEnemyKind[i];
            // Stage 43 brings its machines in the first seconds on purpose; U.F.Ahh! flies.
            if (kind >= 110 && kind <= 116 && kind != 113 && goal.miStage != 43) {
                EXPECT_GT(stage.mpEnemyTime[i], grown) << "stage " << goal.miStage << " kind " << kind;
            }
        }
    }
}

} // namespace
} // namespace Verdania::testing
