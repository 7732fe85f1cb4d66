// Draw order of the render visitor: local z and arrival among siblings, global z across the frame,
// hidden subtrees, and groups that stay together.
#include "../support/DirectorFixture.h"

#include "engine/render/RenderVisitor.h"

using enginetest::drawnTags;
using enginetest::Marker;

class RenderOrder : public enginetest::DirectorTest {};

TEST_F(RenderOrder, LocalZThenArrivalWithNegativeChildrenBeforeTheParent) {
    eng::Scene* scene = runScene();
    Marker* parent = Marker::create(1);
    scene->addChild(parent);
    parent->addChild(Marker::create(10), 0);
    parent->addChild(Marker::create(11), -1);
    parent->addChild(Marker::create(12), 0); // same z as 10: after it, it arrived later
    parent->addChild(Marker::create(13), -5);
    parent->addChild(Marker::create(14), 2);
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(drawnTags(sink), (std::vector<int>{13, 11, 1, 10, 12, 14}));

    // Reordering to an occupied z puts the child after the ones already there; setting the z a child
    // already has (as units do every frame) keeps its place.
    parent->reorderChild(parent->getChildByTag(10), 0);
    parent->getChildByTag(14)->setLocalZOrder(-1);
    parent->getChildByTag(11)->setLocalZOrder(-1);
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(drawnTags(sink), (std::vector<int>{13, 11, 14, 1, 12, 10}));
}

TEST_F(RenderOrder, GlobalZOverridesTheTreeAndEqualGlobalZKeepsTreeOrder) {
    eng::Scene* scene = runScene();
    Marker* a = Marker::create(1);
    Marker* b = Marker::create(2);
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    Marker* deep = Marker::create(3);
    a->addChild(deep, 5);
    Marker* sunk = Marker::create(4);
    b->addChild(sunk);
    deep->setGlobalZOrder(10.0f); // above everything though its parent draws first
    sunk->setGlobalZOrder(-1.0f); // below everything though its parent draws last
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(drawnTags(sink), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(RenderOrder, HiddenNodesHideTheirSubtreeButKeepUpdating) {
    eng::Scene* scene = runScene();
    Marker* shown = Marker::create(1);
    Marker* hidden = Marker::create(2);
    scene->addChild(shown);
    scene->addChild(hidden);
    hidden->addChild(Marker::create(3));
    hidden->setVisible(false);
    int updates = 0;
    hidden->schedule([&updates](float) { ++updates; }, 0.0f, "tick");
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(drawnTags(sink), (std::vector<int>{1}));
    EXPECT_EQ(updates, 1);
}

// A node that wraps its children in a group, as a clipping node does.
class GroupNode : public eng::Node {
public:
    void visit(eng::RenderVisitor& visitor, const eng::AffineTransform& parent) override {
        visitor.beginGroup(getGlobalZOrder(), eng::ClipBeginCommand{});
        Node::visit(visitor, parent);
        visitor.endGroup(eng::ClipEndCommand{});
    }
};

TEST_F(RenderOrder, AGroupStaysTogetherAndSortsItsOwnContent) {
    eng::Scene* scene = runScene();
    auto* group = new GroupNode();
    group->autorelease();
    scene->addChild(Marker::create(1));
    scene->addChild(group);
    scene->addChild(Marker::create(2));
    Marker* inner = Marker::create(3);
    group->addChild(inner);
    group->addChild(Marker::create(4));
    inner->setGlobalZOrder(5.0f);  // sorts after 4 inside the group, not after 2 outside it
    group->setGlobalZOrder(-1.0f); // the whole group goes first

    director()->stepFrame(enginetest::kFrame);
    const std::vector<eng::RenderCommand>& cmds = sink.commands();
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_TRUE(std::holds_alternative<eng::ClipBeginCommand>(cmds[0]));
    EXPECT_TRUE(std::holds_alternative<eng::ClipEndCommand>(cmds[3]));
    EXPECT_EQ(drawnTags(sink), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(RenderOrder, CommandsCarryTheWorldTransform) {
    eng::Scene* scene = runScene();
    Marker* parent = Marker::create(1);
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    Marker* child = Marker::create(2);
    child->setPosition(10, 0);
    parent->addChild(child);
    scene->addChild(parent);
    director()->stepFrame(enginetest::kFrame);
    const auto rects = sink.commandsOf<eng::RectCommand>();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].transform.apply({0, 0}), eng::Vec2(120, 50));
    EXPECT_EQ(rects[1].transform.apply({1, 1}), eng::Vec2(122, 52));
}
