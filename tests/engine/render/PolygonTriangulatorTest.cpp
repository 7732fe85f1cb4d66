// Cutting filled polygons into triangles.
#include "engine/render/PolygonTriangulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::PolygonTriangulator;
using eng::Vec2;

float polygonArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

float trianglesArea(const std::vector<Vec2>& p, const std::vector<PolygonTriangulator::Triangle>& tris) {
    float sum = 0;
    for (const auto& t : tris) {
        sum += polygonArea(
            {p[static_cast<size_t>(t[0])], p[static_cast<size_t>(t[1])], p[static_cast<size_t>(t[2])]});
    }
    return sum;
}

TEST(PolygonTriangulator, CoversConvexAndConcaveShapesExactlyOnceInEitherWinding) {
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},                                     // square
        {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}},                     // L: one reflex corner
        {{0, 10}, {4, 4}, {10, 4}, {5, 0}, {0, -10}, {-5, 0}, {-10, 4}, {-4, 4}}, // arrow with notches
        {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 2}},                             // deep notch from the top
    };
    for (std::vector<Vec2> shape : shapes) {
        for (int winding = 0; winding < 2; ++winding) {
            const auto tris = PolygonTriangulator::triangulate(shape);
            EXPECT_EQ(tris.size(), shape.size() - 2);
            // Equal areas with no triangle outside means no overlap and no gap.
            EXPECT_NEAR(trianglesArea(shape, tris), polygonArea(shape), 1e-3f);
            std::reverse(shape.begin(), shape.end());
        }
    }
}

TEST(PolygonTriangulator, ShapesWithoutAreaGiveNoTriangles) {
    EXPECT_TRUE(PolygonTriangulator::triangulate({}).empty());
    EXPECT_TRUE(PolygonTriangulator::triangulate({{0, 0}, {5, 5}}).empty());
    EXPECT_TRUE(PolygonTriangulator::triangulate({{0, 0}, {5, 5}, {10, 10}}).empty());
}

TEST(PolygonTriangulator, ASelfCrossingOutlineStillEndsWithTriangles) {
    // A bow tie: no proper triangulation exists, but the loop must end and draw something.
    const auto tris = PolygonTriangulator::triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-2, 5}});
    EXPECT_FALSE(tris.empty());
    EXPECT_LE(tris.size(), 3u);
}

} // namespace
