// The pixel-space sums both drawing backends share: quad corners, scissor boxes, clip outlines and
// where text lines go.
#include "engine/render/SinkGeometry.h"

#include "engine/text/FontMetrics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Vec2;

// A 4 x 2 picture drawn through the identity: the upright picture's top-left is (0, 2).
struct CornerCase {
    const char* name;
    bool rotated, flipX, flipY;
    Vec2 topLeftShows;  // the stored point the upright picture's top-left corner shows
    Vec2 topRightShows; // and its top-right corner
};

TEST(SinkGeometry, QuadCornersShowTheStoredPointsOfRotatedAndMirroredFrames) {
    const CornerCase cases[] = {
        {"plain", false, false, false, {0, 0}, {1, 0}},
        {"mirrored across", false, true, false, {1, 0}, {0, 0}},
        {"mirrored down", false, false, true, {0, 1}, {1, 1}},
        // Stored turned clockwise: the upright top edge is the stored right edge, read downwards.
        {"rotated", true, false, false, {1, 0}, {1, 1}},
        {"rotated and mirrored across", true, true, false, {1, 1}, {1, 0}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::QuadCommand quad;
        quad.destRect = eng::Rect(0, 0, 4, 2);
        quad.rotated = c.rotated;
        quad.flipX = c.flipX;
        quad.flipY = c.flipY;
        const eng::QuadCorners placed = eng::quadCorners(quad, eng::AffineTransform::translation(10, 20));
        EXPECT_EQ(placed.corners[0].position, Vec2(10, 22));
        EXPECT_EQ(placed.corners[3].position, Vec2(14, 20));
        EXPECT_EQ(placed.corners[0].stored, c.topLeftShows);
        EXPECT_EQ(placed.corners[1].stored, c.topRightShows);
        // Every stored corner lands on exactly the drawn corner that shows it.
        for (const eng::QuadCorner& corner : placed.corners) {
            EXPECT_EQ(placed.storedAt(corner.stored.x, corner.stored.y), corner.position);
        }
    }
}

TEST(SinkGeometry, SmallestStretchIsWhereThePictureIsShrunkMost) {
    // Columns: the quad's transform to pixels, whether the frame lies rotated in its sheet, the least
    // pixels one texel step covers. The stored rectangle is 40 x 20 texels drawn into 40 x 20 points.
    struct Case {
        const char* name;
        eng::AffineTransform full;
        bool rotated;
        float stretch;
    } const cases[] = {
        {"as stored", eng::AffineTransform::translation(3, 4), false, 1.0f},
        {"doubled", eng::AffineTransform::scale(2, 2), false, 2.0f},
        {"squeezed down only", eng::AffineTransform::scale(2, 0.5f), false, 0.5f},
        {"mirrored", eng::AffineTransform::scale(-1, 1), false, 1.0f},
        {"turned", eng::AffineTransform::rotationClockwise(30), false, 1.0f},
        // Slanted: its edges keep their lengths or grow, yet steps across the slant shrink.
        {"slanted", eng::AffineTransform{1, 0, 1.5f, 1, 0, 0}, false, 0.5f},
        // A rotated frame shows 40 x 20 stored texels in a 20 x 40 destination.
        {"rotated frame", eng::AffineTransform{}, true, 1.0f},
        {"collapsed", eng::AffineTransform::scale(1, 0), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::QuadCommand quad;
        quad.destRect = c.rotated ? eng::Rect(0, 0, 20, 40) : eng::Rect(0, 0, 40, 20);
        quad.rotated = c.rotated;
        EXPECT_NEAR(eng::smallestStretch(eng::quadCorners(quad, c.full), eng::Size(40, 20)), c.stretch,
                    1e-4f);
    }
    EXPECT_EQ(
        eng::smallestStretch(eng::quadCorners(eng::QuadCommand{}, eng::AffineTransform{}), eng::Size(0, 8)),
        0.0f);
}

TEST(SinkGeometry, ScissorBoxesRoundToPixelLinesAndNarrowToTheirOverlap) {
    EXPECT_EQ(eng::roundedBox(eng::Rect(0.4f, 0.6f, 10.2f, 3.3f)), (eng::PixelBox{0, 1, 11, 3}));
    EXPECT_TRUE(eng::roundedBox(eng::Rect(5, 5, -3, 2)).empty());

    const eng::PixelBox a{0, 0, 10, 10};
    EXPECT_EQ(eng::intersect(a, eng::PixelBox{5, 2, 10, 3}), (eng::PixelBox{5, 2, 5, 3}));
    EXPECT_EQ(eng::intersect(a, eng::PixelBox{2, 2, 3, 3}), (eng::PixelBox{2, 2, 3, 3}));
    EXPECT_TRUE(eng::intersect(a, eng::PixelBox{10, 0, 5, 5}).empty()); // touching edges keep nothing
    EXPECT_TRUE(eng::intersect(a, eng::PixelBox{3, 3, 0, 4}).empty());
}

TEST(SinkGeometry, ClipOutlinesGoAroundTheShapeInPixels) {
    eng::ClipBeginCommand circle;
    circle.kind = eng::StencilKind::Circle;
    circle.center = Vec2(5, 5);
    circle.radius = 2;
    const auto toPixels = eng::AffineTransform::scale(2, 2);
    const std::vector<Vec2> ring = eng::clipOutline(circle, toPixels, 16);
    ASSERT_EQ(ring.size(), 16u);
    for (const Vec2& p : ring) {
        EXPECT_NEAR(std::hypot(p.x - 10, p.y - 10), 4.0f, 1e-4f);
    }
    EXPECT_EQ(eng::fanIndices(static_cast<int>(ring.size())).size(), 14u * 3u);

    eng::ClipBeginCommand rect;
    rect.rect = eng::Rect(1, 1, 3, 2);
    rect.transform = eng::AffineTransform::translation(1, 0);
    EXPECT_EQ(eng::clipOutline(rect, toPixels, 16), (std::vector<Vec2>{{4, 2}, {10, 2}, {10, 6}, {4, 6}}));
}

TEST(SinkGeometry, APolygonGivesTrianglesOnlyForItsVisibleFillAndBorder) {
    eng::PolygonCommand square;
    square.points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    square.transform = eng::AffineTransform::translation(1, 0);
    const auto toPixels = eng::AffineTransform::scale(2, 2);

    square.fill = eng::Color4B{10, 20, 30, 255};
    square.borderWidth = 1;
    square.border = eng::Color4B{0, 0, 0, 0};
    const eng::PolygonTriangles filled = eng::polygonTriangles(square, toPixels.concat(square.transform));
    EXPECT_EQ(filled.fill.points, (std::vector<Vec2>{{2, 0}, {10, 0}, {10, 8}, {2, 8}}));
    EXPECT_EQ(filled.fill.indices.size(), 2u * 3u);
    EXPECT_TRUE(filled.border.indices.empty()) << "a clear border draws nothing";

    square.fill.a = 0;
    square.border.a = 255;
    const eng::PolygonTriangles outlined = eng::polygonTriangles(square, toPixels.concat(square.transform));
    EXPECT_TRUE(outlined.fill.indices.empty()) << "a clear fill draws nothing";
    ASSERT_EQ(outlined.border.points.size(), 4u * 4u);
    EXPECT_EQ(outlined.border.indices.size(), 4u * 6u);
    // The bottom edge's quad is the border's width in pixels (1 point at 2 pixels a point) across.
    EXPECT_FLOAT_EQ(std::fabs(outlined.border.points[2].y - outlined.border.points[0].y), 2.0f);
}

// Two lines 10 points apart in a 100 x 50 box; each line's picture is 20 x 8 points.
struct PlacementCase {
    eng::TextHAlignment h;
    eng::TextVAlignment v;
    Vec2 secondLine; // top-left corner of the second line's picture
};

TEST(SinkGeometry, TextLinesSitInTheirBoxByAlignment) {
    const PlacementCase cases[] = {
        {eng::TextHAlignment::Left, eng::TextVAlignment::Top, {0, 39}},
        {eng::TextHAlignment::Center, eng::TextVAlignment::Center, {40, 24}},
        {eng::TextHAlignment::Right, eng::TextVAlignment::Bottom, {80, 9}},
    };
    for (const PlacementCase& c : cases) {
        eng::TextCommand text;
        text.text = "one\ntwo";
        text.fontSize = 8;
        text.lineHeight = 10;
        text.dimensions = eng::Size(100, 50);
        text.hAlignment = c.h;
        text.vAlignment = c.v;
        const eng::TextPlacement placement(text, *eng::FontMetrics::getInstance());
        ASSERT_EQ(placement.layout().lines, (std::vector<std::string>{"one", "two"}));
        EXPECT_EQ(placement.lineTopLeft(1, 20, 8), c.secondLine);
    }
}

} // namespace
