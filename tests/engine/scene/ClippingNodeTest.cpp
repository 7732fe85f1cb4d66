// Clipping nodes: the stencil's shape is drawn as the clip, the children inside it, and without a
// stencil nothing shows (everything, inverted).
#include "../support/DirectorFixture.h"

#include "engine/scene/ClippingNode.h"

using eng::ClippingNode;
using enginetest::Marker;

// Checks the commands that one frame leaves in the sink when a clipping node is in the scene. The
// expected order is clip begin, the stencil's own drawing, stencil end, the children, clip end.
// The second test keeps one node and changes its inversion and stencil between frames, so each
// step depends on the state left by the one before.
class ClippingNodeTest : public enginetest::DirectorTest {};

TEST_F(ClippingNodeTest, StencilThenContentBetweenClipBeginAndEnd) {
    eng::Scene* scene = runScene();
    Marker* stencil = Marker::create(1);
    // Relative to the clipping node, so (5, 0) under a clip at (100, 100) lands on (105, 100).
    stencil->setPosition(5, 0);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.0f);
    clip->setPosition(100, 100);
    clip->addChild(Marker::create(2));
    // Added first but at z 1, so it draws after the clip at z 0 and becomes the sixth command,
    // outside the clip.
    scene->addChild(Marker::create(3), 1);
    scene->addChild(clip);
    stepFrames(1);

    const auto& c = sink.commands();
    ASSERT_EQ(c.size(), 6u);
    const auto* begin = std::get_if<eng::ClipBeginCommand>(&c[0]);
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->kind, eng::StencilKind::Node);
    EXPECT_FLOAT_EQ(begin->alphaThreshold, 0.0f);
    EXPECT_FALSE(begin->inverted);
    const auto* stencilRect = std::get_if<eng::RectCommand>(&c[1]);
    ASSERT_NE(stencilRect, nullptr);
    EXPECT_EQ(stencilRect->transform.apply(eng::Vec2(0, 0)), eng::Vec2(105, 100)) << "in the clip's space";
    EXPECT_TRUE(std::holds_alternative<eng::ClipStencilEndCommand>(c[2]));
    EXPECT_TRUE(std::holds_alternative<eng::RectCommand>(c[3]));
    EXPECT_TRUE(std::holds_alternative<eng::ClipEndCommand>(c[4]));
    EXPECT_EQ(enginetest::drawnTags(sink), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(stencil->isRunning()) << "the stencil enters the scene with its clipping node";
}

TEST_F(ClippingNodeTest, WithoutAStencilNothingShowsUnlessInverted) {
    eng::Scene* scene = runScene();
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(Marker::create(2));
    scene->addChild(clip);
    stepFrames(1);
    // Not even an empty begin and end pair is sent.
    EXPECT_TRUE(sink.commands().empty());

    clip->setInverted(true);
    stepFrames(1);
    EXPECT_EQ(enginetest::drawnTags(sink), std::vector<int>{2});

    // A hidden stencil counts as none.
    Marker* stencil = Marker::create(1);
    stencil->setVisible(false);
    clip->setStencil(stencil);
    clip->setInverted(false);
    stepFrames(1);
    EXPECT_TRUE(sink.commands().empty());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    // The threshold stops at 1, which is also its default, so asking for 7 changes nothing.
    clip->setAlphaThreshold(7.0f);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
}
