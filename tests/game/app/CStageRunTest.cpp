// The headless stage run: its play clock keeps the mission screen's pace at either game speed, it frees
// its world cleanly, and its state hash sees every unit field a player could tell apart.
#include "game/app/CStageRun.h"

#include "game/units/lifecycle/CUnitSeed.h"
#include "game/world/CUnitList.h"
#include "tests/game/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace Verdania {

namespace {

class StageRun : public WorldFixture {
protected:
    // Writes stage `stage`'s schedule and starting table into the test's stage folder.
    void WriteStage(int stage, const std::string& schedule, const std::string& starts) {
        std::filesystem::create_directories(mStageRoot / "stage");
        std::ofstream(mStageRoot / "stage" / ("stage" + std::to_string(stage) + ".dat")) << schedule;
        std::ofstream(mStageRoot / "stage" / ("stage_s" + std::to_string(stage) + ".dat")) << starts;
    }
    static int Column(const CStageRun::Census& census, const char* name) {
        const auto& names = CStageRun::ColumnNames();
        for (size_t i = 0; i < names.size(); ++i) {
            if (std::string(names[i]) == name) {
                return census[i];
            }
        }
        ADD_FAILURE() << "no census column " << name;
        return -1;
    }
};

} // namespace

TEST_F(StageRun, MachineAndWarningArriveInTheFrameThePlayClockReachesTheirTime) {
    // A Peep and its warning due at tick 120, and one Shrub seed to start with.
    WriteStage(901, "2\n120,400,100,100,\n120,0,0,302,\n", "1\n100,300,40,\n");
    // Columns: game speed, frames after which the clock stands one tick short of 120.
    const struct {
        float speed;
        int framesBefore;
    } cases[] = {{1.0f, 119}, {2.0f, 59}};
    for (const auto& c : cases) {
        CStageRun run;
        ASSERT_TRUE(run.Begin(901));
        util().mfGameSpeed = c.speed;
        EXPECT_EQ(Column(run.TakeCensus(), "seeds"), 1);
        for (int i = 0; i < c.framesBefore; ++i) {
            run.StepFrame();
        }
        EXPECT_LT(util().getTimer(), 120) << "speed " << c.speed;
        EXPECT_EQ(Column(run.TakeCensus(), "machines"), 0) << "speed " << c.speed;
        EXPECT_EQ(run.GetWarnings(), 0);
        run.StepFrame();
        EXPECT_EQ(util().getTimer(), 120) << "speed " << c.speed;
        EXPECT_EQ(Column(run.TakeCensus(), "machines"), 1) << "speed " << c.speed;
        EXPECT_EQ(run.GetWarnings(), 1);
        EXPECT_FALSE(util().mbWarningRequest);

        run.End();
        EXPECT_EQ(run.GetWorld(), nullptr);
        EXPECT_EQ(util().GetAllCount(), 0);
        EXPECT_EQ(util().getTargetNode(), nullptr);
    }
}

TEST_F(StageRun, HashSeesEveryFieldOfAUnitAndTheClock) {
    WriteStage(902, "0\n", "3\n100,300,40,\n200,300,41,\n300,300,30,\n");
    CStageRun first;
    ASSERT_TRUE(first.Begin(902));
    const uint64_t fresh = first.StateHash();
    // Building the same stage again gives the same world.
    ASSERT_TRUE(first.Begin(902));
    ASSERT_EQ(first.StateHash(), fresh);

    CUnitBase* seed = util().mpSeedList->Get(0);
    // Columns: what the player could tell apart, the field changed by its smallest step and put back.
    const std::pair<const char*, float CUnitBase::*> floats[] = {
        {"x", &CUnitBase::mfX},
        {"y", &CUnitBase::mfY},
        {"height", &CUnitBase::mfZ},
        {"life", &CUnitBase::mfLife},
        {"heading", &CUnitBase::mfAngle},
        {"size", &CUnitBase::mfScale},
        {"alive timer", &CUnitBase::mfAliveTime},
        {"state timer", &CUnitBase::mfUnitStateTime},
        {"animation timer", &CUnitBase::mfAnimTime},
    };
    for (const auto& [what, field] : floats) {
        const float was = seed->*field;
        seed->*field = std::nextafter(was, 1e9f);
        EXPECT_NE(first.StateHash(), fresh) << what;
        seed->*field = was;
        ASSERT_EQ(first.StateHash(), fresh) << what;
    }
    const std::pair<const char*, int CUnitBase::*> ints[] = {
        {"alive", &CUnitBase::miAlive},
        {"kind", &CUnitBase::miKindTwo},
        {"species", &CUnitBase::miAshu},
        {"blue food", &CUnitBase::miBlueFood},
        {"red food", &CUnitBase::miRedFood},
        {"behaviour", &CUnitBase::miUnitState},
        {"alive ticks", &CUnitBase::miAliveCount},
        {"state ticks", &CUnitBase::miUnitStateCount},
    };
    for (const auto& [what, field] : ints) {
        const int was = seed->*field;
        seed->*field = was + 1;
        EXPECT_NE(first.StateHash(), fresh) << what;
        seed->*field = was;
        ASSERT_EQ(first.StateHash(), fresh) << what;
    }

    // The same units in another order are another world: lists are stepped in order.
    CUnitList* seeds = util().mpSeedList;
    CUnitBase* second = seeds->Get(1);
    seeds->Erase(second);
    std::vector<CUnitBase*> rest(seeds->begin(), seeds->end());
    seeds->Destroy();
    seeds->Add(second);
    for (CUnitBase* u : rest) {
        seeds->Add(u);
    }
    EXPECT_NE(first.StateHash(), fresh);

    util().setTimer(util().getTimer() + 1);
    EXPECT_NE(first.StateHash(), fresh);
}

} // namespace Verdania
