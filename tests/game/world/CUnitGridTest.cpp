// The target-search grid: whatever the layout and however its units move, it picks the unit a full walk
// in order would pick.
#include "game/world/CUnitGrid.h"

#include "../WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace Verdania {
namespace {

class UnitGrid : public WorldFixture {};

// The full walk the grid stands in for: strictly nearer than the best so far, under the limit.
CUnitBase* Walk(const std::vector<CUnitBase*>& units, float x, float y, float limit, int skipEvery) {
    float best = limit;
    CUnitBase* found = nullptr;
    for (size_t i = 0; i < units.size(); ++i) {
        const float dx = units[i]->mfX - x;
        const float dy = units[i]->mfY - y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best && (skipEvery == 0 || i % static_cast<size_t>(skipEvery) != 0)) {
            best = d2;
            found = units[i];
        }
    }
    return found;
}

TEST_F(UnitGrid, PicksWhatTheFullWalkPicksWithTiesToTheEarlierUnit) {
    std::mt19937 random(3);
    // Columns of each layout: units, field width and height, limit on the squared distance.
    struct Layout {
        int units;
        int width;
        int height;
        float limit;
    } layouts[] = {
        {0, 100, 100, 1e9f},      // nothing to find
        {1, 10, 10, 1e9f},        // one unit
        {40, 6, 6, 1e9f},         // stacked on few integer spots: ties everywhere
        {300, 800, 540, 250000},  // a stage's field, the nutrients' reach
        {300, 800, 540, 400},     // a short reach: most searches find nothing
        {500, 4000, 2700, 1e9f},  // a big field, sparse
        {200, 100000, 10, 1e12f}, // a long thin strip
    };
    for (const Layout& layout : layouts) {
        std::vector<CUnitBase*> units;
        CUnitGrid grid;
        for (int i = 0; i < layout.units; ++i) {
            auto* u = new CUnitBase();
            u->mfX = static_cast<float>(random() % static_cast<unsigned>(layout.width));
            u->mfY = static_cast<float>(random() % static_cast<unsigned>(layout.height));
            if (i % 50 == 7) {
                u->mfX = std::numeric_limits<float>::quiet_NaN(); // never nearer than anything
            }
            units.push_back(u);
        }
        grid.Build(units);
        for (int q = 0; q < 300; ++q) {
            // Queries inside the field, on unit spots and well outside it.
            const float x = static_cast<float>(
                static_cast<int>(random() % static_cast<unsigned>(layout.width * 2)) - layout.width / 2);
            const float y = static_cast<float>(
                static_cast<int>(random() % static_cast<unsigned>(layout.height * 2)) - layout.height / 2);
            for (int skip : {0, 3}) {
                std::vector<CUnitBase*> taken;
                for (size_t i = 0; i < units.size(); ++i) {
                    if (skip == 0 || i % static_cast<size_t>(skip) != 0) {
                        taken.push_back(units[i]);
                    }
                }
                auto accept = [&taken](const CUnitBase* u, float) {
                    return std::find(taken.begin(), taken.end(), u) != taken.end();
                };
                float d2 = 0.0f;
                CUnitBase* got = grid.Nearest(x, y, layout.limit, accept, &d2);
                ASSERT_EQ(got, Walk(units, x, y, layout.limit, skip))
                    << layout.units << " units in " << layout.width << "x" << layout.height << " at " << x
                    << "," << y << " skipping every " << skip;
                if (got == nullptr) {
                    EXPECT_EQ(d2, layout.limit);
                }
            }
        }
    }
}

TEST_F(UnitGrid, AQueryFromNowhereFindsNothing) {
    CUnitGrid grid;
    auto* u = new CUnitBase();
    u->mfX = 5.0f;
    u->mfY = 5.0f;
    grid.Build({u});
    auto all = [](const CUnitBase*, float) { return true; };
    EXPECT_EQ(grid.Nearest(std::nanf(""), 5.0f, 1e9f, all), nullptr);
    EXPECT_EQ(grid.Nearest(INFINITY, 5.0f, 1e30f, all), nullptr);
    EXPECT_EQ(grid.Nearest(5.0f, 5.0f, 0.0f, all), nullptr); // nothing is nearer than zero
    EXPECT_EQ(grid.Nearest(1e15f, -1e15f, INFINITY, all), u);
    EXPECT_EQ(grid.Nearest(1e30f, -1e30f, INFINITY, all), nullptr); // the distance overflows to infinity
}

// A forest in motion: after every move the grid is told of (Refresh) and every unit joining late (Append,
// placed only after it joined), its nearest and radius answers are the walk's, including units that
// wandered off the field the grid was built over and back.
TEST_F(UnitGrid, FollowsUnitsThatMoveAndJoinAfterItWasBuilt) {
    std::mt19937 random(11);
    // Columns: units at the start, step of a move in points, units joining per round.
    struct Motion {
        int units;
        int step;
        int joining;
    } motions[] = {
        {60, 3, 0},   // creatures walking: most moves stay in their cell
        {60, 400, 0}, // jumps across the field and far beyond it
        {0, 5, 4},    // a grid built empty that only gains units
        {200, 40, 2}, // crowd with newcomers
    };
    for (const Motion& motion : motions) {
        std::vector<CUnitBase*> units;
        auto spot = [&random](int span) {
            return static_cast<float>(static_cast<int>(random() % 21) * span / 20);
        };
        for (int i = 0; i < motion.units; ++i) {
            auto* u = new CUnitBase();
            u->mfX = spot(300);
            u->mfY = spot(200);
            units.push_back(u);
        }
        CUnitGrid grid;
        grid.Build(units);
        std::vector<CUnitBase*> near;
        for (int round = 0; round < 40; ++round) {
            for (size_t i = 0; i < units.size(); ++i) {
                if (random() % 3 == 0) {
                    const int span = 2 * motion.step + 1;
                    units[i]->mfX += static_cast<float>(static_cast<int>(random() % span) - motion.step);
                    units[i]->mfY += static_cast<float>(static_cast<int>(random() % span) - motion.step);
                    grid.Refresh(static_cast<int>(i));
                }
            }
            for (int j = 0; j < motion.joining; ++j) {
                auto* u = new CUnitBase();
                units.push_back(u);
                grid.Append(u);
                u->mfX = spot(300); // placed after joining, as a new unit's maker does
                u->mfY = spot(200);
            }
            ASSERT_EQ(grid.GetCount(), static_cast<int>(units.size()));
            for (int q = 0; q < 20; ++q) {
                const float x = spot(400) - 50.0f;
                const float y = spot(300) - 50.0f;
                const float limit = q % 2 == 0 ? 2500.0f : 1e9f;
                auto all = [](const CUnitBase*, float) { return true; };
                ASSERT_EQ(grid.Nearest(x, y, limit, all), CUnitGrid::WalkNearest(units, x, y, limit, all))
                    << "round " << round << " at " << x << "," << y;
                grid.Near(x, y, 900.0f, near);
                std::vector<CUnitBase*> walked;
                for (CUnitBase* u : units) {
                    if ((u->mfX - x) * (u->mfX - x) + (u->mfY - y) * (u->mfY - y) <= 900.0f) {
                        walked.push_back(u);
                    }
                }
                ASSERT_EQ(near, walked) << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace Verdania
