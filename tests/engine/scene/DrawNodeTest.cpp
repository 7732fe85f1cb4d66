// Draw nodes: the loupe's pointer triangle is drawn filled with a border, faded with the node, and
// cleared when the loupe closes.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/DrawNode.h"

using eng::Color4B;
using eng::DrawNode;
using eng::Vec2;

// Checks which polygons a draw node accepts and what they become in a frame. Polygons are given
// before the node joins the scene; stepping a frame turns each into one command carrying the
// node's transform and opacity, and clear() empties the next frame. Refused polygons need no
// scene, since the node's count and the log show the outcome.
class DrawNodeTest : public enginetest::DirectorTest {};

TEST_F(DrawNodeTest, PolygonsAreDrawnInOrderWithFillBorderAndOpacity) {
    eng::Scene* scene = runScene();
    DrawNode* pointer = DrawNode::create();
    pointer->setPosition(10, 20);
    pointer->setOpacity(128);
    const std::vector<Vec2> triangle = {{0, 0}, {30, 0}, {15, 40}};
    pointer->drawPolygon(triangle, Color4B(0, 0, 0, 128), 1.0f, Color4B(255, 255, 255, 200));
    pointer->drawPolygon({{0, 0}, {5, 0}, {5, 5}, {0, 5}}, Color4B(255, 0, 0, 255), 0.0f, Color4B());
    scene->addChild(pointer);
    stepFrames(1);

    const auto polygons = sink.commandsOf<eng::PolygonCommand>();
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points, triangle);
    // Both alphas are scaled by the opacity of 128 and rounded down: 128 * 128 / 255 gives 64, and
    // the border's 200 * 128 / 255 gives 100.
    EXPECT_EQ(polygons[0].fill, Color4B(0, 0, 0, 64));
    EXPECT_FLOAT_EQ(polygons[0].borderWidth, 1.0f);
    EXPECT_EQ(polygons[0].border, Color4B(255, 255, 255, 100));
    EXPECT_EQ(polygons[0].transform.apply(Vec2(0, 0)), Vec2(10, 20));
    EXPECT_EQ(polygons[1].points.size(), 4u);

    pointer->clear();
    stepFrames(1);
    EXPECT_TRUE(sink.commandsOf<eng::PolygonCommand>().empty());
}

TEST_F(DrawNodeTest, BadPolygonsAreLoggedAndSkipped) {
    DrawNode* node = DrawNode::create();
    eng::LogCapture log;
    // Three refusals, one log line each: too few points, a null array, and a coordinate that is
    // not a number.
    node->drawPolygon({{0, 0}, {1, 1}}, Color4B(), 0, Color4B());
    node->drawPolygon(nullptr, 3, Color4B(), 0, Color4B());
    node->drawPolygon({{0, 0}, {1, 1}, {NAN, 0}}, Color4B(), 0, Color4B());
    EXPECT_EQ(node->getPolygonCount(), 0u);
    EXPECT_EQ(log.lines().size(), 3u);
}
