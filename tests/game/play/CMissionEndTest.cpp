// Every stage's clear and fail conditions asked of small hand-made worlds: the state that just clears a
// stage, the nearest states that do not, and the fail conditions at their limits.
#include "game/play/CMissionEnd.h"

#include "../WorldFixture.h"
#include "engine/base/Log.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Verdania {
namespace {

// `count` units of a kind (20 seed, 21 egg, 30-35 animals, 40-44 plants) with a species row and, for
// eggs, the kind they will hatch into.
struct Units {
    int kind;
    int count;
    int ashu = 0;
    int kindTwo = 0;
};

// A world as the conditions read it.
struct World {
    World(std::vector<Units> u = {}, std::vector<int> e = {}, int c = 0, int zt = 0, int zh = 0)
        : units(std::move(u)), enemies(std::move(e)), clock(c), zapTen(zt), zapHana(zh) {}
    std::vector<Units> units;
    std::vector<int> enemies; // machine kinds present
    int clock = 0;
    int zapTen = 0;
    int zapHana = 0;
};

class MissionEndTest : public WorldFixture {
protected:
    void TearDown() override {
        Clear();
        WorldFixture::TearDown();
    }

    void Clear() {
        util().ReleaseAllLists();
        for (CUnitBase* u : mvUnits) {
            u->release();
        }
        mvUnits.clear();
    }

    CUnitBase* Make(int kind) {
        auto* u = new CUnitBase(); // handed to the autorelease pool: keep it for the test
        u->retain();
        u->miKindOne = kind;
        mvUnits.push_back(u);
        return u;
    }

    void Build(const World& w) {
        Clear();
        CUtil& u = util();
        for (const Units& group : w.units) {
            for (int i = 0; i < group.count; ++i) {
                CUnitBase* unit = Make(group.kind);
                unit->miAshu = group.ashu;
                unit->miKindTwo = group.kindTwo;
                u.mKindListMap[group.kind]->Add(unit);
            }
        }
        for (int kind : w.enemies) {
            u.mpEnemyList->Add(Make(kind));
        }
        u.miTimer = w.clock;
        u.miZapTenCount = w.zapTen;
        u.miZapHanaCount = w.zapHana;
    }

    CMissionEnd mEnd;
    std::vector<CUnitBase*> mvUnits;
};

// Columns: stage, a world that clears it, worlds as close as possible that do not.
struct ClearRow {
    int stage;
    World clears;
    std::vector<World> doesNot;
};

std::vector<ClearRow> ClearRows() {
    std::vector<ClearRow> rows = {
        {1, {{}, {}, 0, 3}, {{{}, {}, 0, 2}, {{}, {}, 0, 0, 9}}},
        {2, {{}, {}, 0, 0, 5}, {{{}, {}, 0, 0, 4}, {{}, {}, 0, 9}}},
        {3, {{{42, 5}}}, {{{{42, 4}, {40, 9}}}}},
        {4, {{{31, 5}}}, {{{{31, 4}}}}},
        {5, {{{32, 5}}}, {{{{32, 4}}}}},
        {6, {{{41, 5}}}, {{{{41, 4}}}}},
        {8, {{{43, 3}}}, {{{{43, 2}}}}},
        {9, {{{34, 3}}}, {{{{34, 2}, {21, 5, 22, 34}}}}},
        {10, {{{33, 3}}}, {{{{33, 2}}}}},
        {11, {{{44, 3}}}, {{{{44, 2}}}}},
        {17, {{{34, 1}, {33, 1}}, {}, 36011}, {{{{34, 1}, {33, 1}}, {}, 36010}, {{{34, 1}}, {}, 36011}}},
        {20, {{{40, 10}}}, {{{{40, 9}}}}},
        {21, {{{30, 10}}}, {{{{30, 9}, {35, 5}}}}},
        {23,
         {{{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 1}, {44, 1}},
          {},
          1811},
         {{{{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 1}, {44, 1}},
           {},
           1810},
          {{{30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 1}}, {}, 1811}}},
        {24, {{}, {101}, 28811}, {{{}, {100}, 28811}, {{}, {110}, 28811}, {{}, {}, 28810}}},
        {25, {{}, {100}, 21611}, {{{}, {110}, 21611}, {{}, {111}, 21611}, {{}, {}, 21610}}},
        {26, {{}, {110}, 25211}, {{{}, {111}, 25211}, {{}, {112}, 25211}, {{}, {}, 25210}}},
        {27, {{{30, 300}}}, {{{{30, 299}}}}},
        {28, {{{20, 100}, {21, 100}}}, {{{{20, 100}, {21, 99}}}}},
        {30, {{{34, 20}}}, {{{{34, 19}}}}},
        {31, {{{40, 20}, {30, 20}}}, {{{{40, 20}, {30, 19}}}, {{{40, 19}, {30, 20}}}}},
        {33, {{{34, 10}, {43, 10}}}, {{{{34, 10}, {43, 9}}}, {{{34, 9}, {43, 10}}}}},
        {34, {{}, {103}, 10811}, {{{}, {110}, 10811}, {{}, {}, 10810}}},
        {39, {{{20, 250}, {40, 250}}}, {{{{20, 250}, {40, 249}}}}},
        {41, {{{42, 1, 39}}}, {{{{42, 5, 38}}}}},
        {42, {{{30, 1}}}, {{{{35, 3}}}}},
        {50, {{{31, 30, 8}}}, {{{{31, 29, 8}, {31, 5, 7}}}}},
    };
    // Stages won by one machine kind gone past a limit. Columns: stage, machine kind, clock limit.
    const int oneKind[][3] = {{7, 100, 18010},  {12, 100, 18010}, {13, 102, 18010},
                              {14, 101, 18010}, {15, 110, 18010}, {16, 111, 18010},
                              {18, 112, 25210}, {19, 113, 36010}, {29, 103, 3610}};
    for (const auto& s : oneKind) {
        const int other = s[1] == 100 ? 101 : 100;
        rows.push_back({s[0], {{}, {other}, s[2] + 1}, {{{}, {s[1]}, s[2] + 1}, {{}, {}, s[2]}}});
    }
    // Stages won with the machine list empty past a limit. Columns: stage, clock limit.
    const int allGone[][2] = {{22, 32410}, {32, 23410}, {35, 14410}, {36, 21610}, {37, 25210}, {38, 28810},
                              {40, 25210}, {43, 370},   {44, 18010}, {45, 36010}, {46, 36010}, {47, 36010},
                              {48, 21610}, {49, 90010}, {53, 72010}, {54, 54010}, {55, 72010}};
    for (const auto& s : allGone) {
        rows.push_back({s[0], {{}, {}, s[1] + 1}, {{{}, {113}, s[1] + 1}, {{}, {}, s[1]}}});
    }
    return rows;
}

TEST_F(MissionEndTest, EachStageClearsExactlyWhenItsGoalIsMet) {
    std::vector<bool> covered(CMissionEnd::kStageCount, false);
    for (const ClearRow& row : ClearRows()) {
        Build(row.clears);
        EXPECT_TRUE(mEnd.GetClearDelegate(row.stage)) << "stage " << row.stage;
        for (size_t i = 0; i < row.doesNot.size(); ++i) {
            Build(row.doesNot[i]);
            EXPECT_FALSE(mEnd.GetClearDelegate(row.stage)) << "stage " << row.stage << ", near miss " << i;
        }
        covered[static_cast<size_t>(row.stage)] = true;
    }
    // Every stage a screen offers with a goal has its row: 1-50 and the campaign.
    int rows = 0;
    for (bool c : covered) {
        rows += c ? 1 : 0;
    }
    EXPECT_EQ(rows, 53);
}

TEST_F(MissionEndTest, FreeModeAndStagesWithoutAGoalNeverClear) {
    // A world that meets every goal at once.
    Build({{{30, 300},
            {31, 30, 8},
            {32, 5},
            {33, 3},
            {34, 20},
            {40, 20},
            {41, 5},
            {42, 5, 39},
            {43, 10},
            {44, 3},
            {20, 200}},
           {},
           200000,
           3,
           5});
    for (int stage : {57, 0, 51, 52, 56, 58, 59, -1, 60, 1000}) {
        EXPECT_FALSE(mEnd.GetClearDelegate(stage)) << stage;
    }
    EXPECT_TRUE(mEnd.GetClearDelegate(23));
}

TEST_F(MissionEndTest, MostStagesFailWhenNoFriendIsLeft) {
    for (int stage = 0; stage < CMissionEnd::kStageCount; ++stage) {
        if (stage == 17 || stage == 39 || stage == 41 || stage == 44 || stage == 50) {
            continue;
        }
        Build({{}, {100}, 5});
        EXPECT_TRUE(mEnd.GetFailDelegate(stage)) << stage;
        // One seed or one egg is a friend.
        Build({{{21, 1}}, {100}, 5});
        EXPECT_FALSE(mEnd.GetFailDelegate(stage)) << stage;
    }
    EXPECT_FALSE(mEnd.GetFailDelegate(-1));
    EXPECT_FALSE(mEnd.GetFailDelegate(60));
}

TEST_F(MissionEndTest, StagesWithTheirOwnFailConditions) {
    // Columns: stage, world, fails.
    const struct {
        int stage;
        World world;
        bool fails;
    } cases[] = {
        {17, {{}, {}, 10}, false}, // the first 10 frames never fail
        {17, {{}, {}, 11}, true},
        {17, {{{34, 1}, {33, 1}}, {}, 11}, false},
        {17, {{{34, 1}}, {}, 11}, true},
        {17, {{{34, 1}, {21, 1, 14, 33}}, {}, 11}, false}, // a Headram egg keeps it alive
        {17, {{{21, 1, 22, 34}, {33, 2}}, {}, 11}, false}, // a Rex egg keeps it alive
        {17, {{{21, 1, 22, 30}, {33, 2}}, {}, 11}, true},
        {39, {{{20, 1}}, {}, 36000}, false},
        {39, {{{20, 1}}, {}, 36001}, true},
        {39, {{}, {}, 0}, true},
        {41, {{{20, 1}}, {}, 18000}, false},
        {41, {{{20, 1}}, {}, 18001}, true},
        {41, {{}, {}, 0}, true},
        {44, {{}, {}, 3600}, false}, // cannot fail in the first minute, however few friends
        {44, {{{20, 49}}, {}, 3601}, true},
        {44, {{{20, 50}}, {}, 3601}, false},
        {50, {{{20, 1}}, {}, 72000}, false},
        {50, {{{20, 1}}, {}, 72001}, true},
        {50, {{}, {}, 0}, true},
    };
    for (const auto& c : cases) {
        Build(c.world);
        EXPECT_EQ(mEnd.GetFailDelegate(c.stage), c.fails)
            << "stage " << c.stage << " clock " << c.world.clock;
    }
}

TEST_F(MissionEndTest, StageFortyLogsTheMachineCountAtEveryCall) {
    eng::LogCapture log;
    Build({{}, {100, 110}, 30000});
    EXPECT_FALSE(mEnd.GetClearDelegate(40));
    EXPECT_TRUE(log.contains("enemyNum = 2"));
}

} // namespace
} // namespace Verdania
