// The node's tree, transforms and cascading colour, as the game's screens and units use them.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Compares each axis on its own within 0.001, because a rotation by 90 degrees goes through float
// sine and cosine and need not land on whole numbers. A miss is recorded without ending the test.
void expectNear(const eng::Vec2& actual, const eng::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

// An empty subclass gives this group its own suite name while it inherits the director reset
// before and after every test, so a scene run by one test is gone in the next.
class NodeTree : public enginetest::DirectorTest {};

TEST_F(NodeTree, ParentRetainsChildrenAndRemovalReleasesThem) {
    eng::Node* parent = eng::Node::create();
    eng::Node* child = eng::Node::create();
    parent->addChild(child, 3, 42);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(child->getReferenceCount(), 2u); // the pool's and the parent's

    // The count goes from 2 to 3 here and removal gives back the parent's share, so the 2 checked
    // below are the pool's and this test's.
    child->retain();
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getReferenceCount(), 2u);
    child->release();
}

TEST_F(NodeTree, AChildWithAParentIsRefusedElsewhere) {
    // Has to exist before the refused add, or the message would not be captured.
    eng::LogCapture log;
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* child = eng::Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("already has a parent"));
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningScene) {
    eng::Scene* scene = runScene();
    eng::Node* child = eng::Node::create();
    eng::Node* grandchild = eng::Node::create();
    // Linked while the child is still outside the running scene, so the grandchild starts running
    // only when the whole subtree is added below.
    child->addChild(grandchild);
    EXPECT_FALSE(grandchild->isRunning());
    scene->addChild(child);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(grandchild->isRunning());
    // Even with false passed for the cleanup, the exit has to travel through the child down to the
    // grandchild.
    child->removeFromParentAndCleanup(false);
    EXPECT_FALSE(grandchild->isRunning());
}

TEST_F(NodeTree, RemoveAllChildrenSurvivesAnExitHandlerThatRemovesASibling) {
    eng::Scene* scene = runScene();
    struct Remover : eng::Node {
        eng::Node* victim = nullptr;
        // Takes the sibling out first, then calls the base handler so the node's own exit is still
        // carried out.
        void onExit() override {
            if (victim != nullptr) {
                victim->removeFromParent();
            }
            Node::onExit();
        }
    };
    // Built with new because the inherited create() would make a plain Node; autorelease then
    // leaves the first reference to the pool, so the test has nothing to release.
    auto* remover = new Remover();
    remover->autorelease();
    eng::Node* victim = eng::Node::create();
    remover->victim = victim;
    // Neither add gives a depth, so the victim stands ahead of the remover, whose exit handler
    // then asks for a sibling's removal while the scene is still clearing its list.
    scene->addChild(victim);
    scene->addChild(remover);
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Draw order as a reference model keeps it: every add or reorder puts the child after the children
// already at its z, at once. The node records moves and settles them later; whatever it reads back
// must be this order.
struct OrderModel {
    std::vector<std::pair<eng::Node*, int>> children; // node, local z, in draw order
    // Erasing first keeps a moved node from being listed twice, and the position is searched only
    // afterwards because the erase invalidates iterators. The search relies on the list being
    // sorted by z, which each insert preserves. With depths 0, 1, 1, 2 a node placed at 1 goes in
    // just before the 2.
    void place(eng::Node* n, int z) {
        std::erase_if(children, [n](const auto& c) { return c.first == n; });
        auto at = std::upper_bound(children.begin(), children.end(), z,
                                   [](int v, const auto& c) { return v < c.second; });
        children.insert(at, {n, z});
    }
    void remove(eng::Node* n) {
        std::erase_if(children, [n](const auto& c) { return c.first == n; });
    }
    // Drops the depths so the result compares directly with what getChildren() returns.
    std::vector<eng::Node*> order() const {
        std::vector<eng::Node*> out;
        for (const auto& c : children) {
            out.push_back(c.first);
        }
        return out;
    }
};

TEST_F(NodeTree, RecordedMovesSettleIntoTheOrderOfImmediateSorting) {
    // The fixed seed makes the sequence of operations the same on every run, so a reported step
    // can be reproduced.
    std::mt19937 random(7);
    eng::Node* parent = eng::Node::create();
    std::vector<eng::Node*> pool;
    for (int i = 0; i < 40; ++i) {
        pool.push_back(eng::Node::create());
        pool.back()->setTag(i);
    }
    OrderModel model;
    // Few depths so ties are common; reads are rare so several moves (and removals, re-adds, repeated
    // moves of one child, unchanged depths) pile up between two settles.
    for (int step = 0; step < 4000; ++step) {
        eng::Node* n = pool[random() % pool.size()];
        // Gives depths from -1 to 3. The cast comes before the subtraction because 0 - 1 in the
        // generator's unsigned type would wrap round.
        const int z = static_cast<int>(random() % 5) - 1;
        // Add, remove, set depth and compare each take one value in eight; the other four all
        // reorder, so moves far outnumber reads.
        switch (random() % 8) {
        case 0:
            // A node that has a parent would be refused, and the model would then record a move
            // that never took place.
            if (n->getParent() == nullptr) {
                parent->addChild(n, z);
                model.place(n, z);
            }
            break;
        case 1:
            if (n->getParent() == parent) {
                // Holds the node across the removal, since it stays in the pool and may be added
                // again in a later step.
                n->retain();
                parent->removeChild(n);
                n->release();
                model.remove(n);
            }
            break;
        case 2:
            if (n->getParent() == parent && n->getLocalZOrder() != z) {
                n->setLocalZOrder(z); // a changed z moves the child, an unchanged one would not
                model.place(n, z);
            }
            break;
        case 3:
            // Stops at the first difference, as the steps after it would only repeat the same
            // failure.
            ASSERT_EQ(parent->getChildren(), model.order()) << "after step " << step;
            break;
        default:
            if (n->getParent() == parent) {
                parent->reorderChild(n, z);
                model.place(n, z);
            }
            break;
        }
    }
    // Settles and checks the moves recorded since the last random read.
    EXPECT_EQ(parent->getChildren(), model.order());
    // Guards against a run that ends with no children, where the comparison above would match two
    // empty lists.
    EXPECT_FALSE(model.children.empty());
}

TEST_F(NodeTree, AnUnchangedDepthKeepsItsPlaceAndReorderingToItMovesLast) {
    eng::Node* parent = eng::Node::create();
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* c = eng::Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 1);
    parent->addChild(c, 0);
    // The adds gave c, a, b. Setting the depth a already has leaves it ahead of b, whereas
    // reorderChild with the same depth puts it behind b.
    a->setLocalZOrder(1);
    EXPECT_EQ(parent->getChildren(), (std::vector<eng::Node*>{c, a, b}));
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<eng::Node*>{c, b, a}));
    // None of the three was given a tag, so all match, and the first in draw order is returned: c,
    // although it was added last.
    EXPECT_EQ(parent->getChildByTag(eng::Node::kInvalidTag), c);
}

TEST_F(NodeTree, RemovingManyChildrenAtOnceReleasesEachOnceAndKeepsTheRestInOrder) {
    eng::Scene* scene = runScene();
    std::vector<eng::Node*> kids;
    for (int i = 0; i < 6; ++i) {
        kids.push_back(eng::Node::create());
        // Depths alternate between 0 and 1, so the draw order starts as 0, 2, 4, 1, 3, 5.
        scene->addChild(kids.back(), i % 2);
    }
    eng::Node* stranger = eng::Node::create();
    kids[4]->retain();
    // Pending moves are dropped with the children they belong to.
    scene->reorderChild(kids[0], 1);
    scene->reorderChild(kids[4], -1);
    // The list mixes a repeated child, a null and a node that is not a child of this scene; just
    // kids 4 and 1 may go. With the moves applied the order would be 4, 2, 1, 3, 5, 0, which
    // leaves 2, 3, 5, 0.
    scene->removeChildren({kids[4], nullptr, kids[1], stranger, kids[4]});
    EXPECT_EQ(scene->getChildren(), (std::vector<eng::Node*>{kids[2], kids[3], kids[5], kids[0]}));
    EXPECT_EQ(kids[4]->getParent(), nullptr);
    EXPECT_FALSE(kids[4]->isRunning());
    EXPECT_EQ(kids[4]->getReferenceCount(), 2u); // the pool's and ours: the scene released it once
    kids[4]->release();
}

class NodeTransform : public enginetest::DirectorTest {};

TEST_F(NodeTransform, NodeToWorldWithAnchorScaleAndRotation) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100, 100);
    parent->setContentSize(eng::Size(40, 20));
    parent->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    parent->setScale(2.0f, 3.0f);

    // The anchor sits on the position; the lower-left corner is half the scaled size away.
    expectNear(parent->convertToWorldSpace({20, 10}), {100, 100});
    // The anchor is local (20, 10), so the corner lies 20 * 2 = 40 to the left and 10 * 3 = 30
    // below it: (60, 70).
    expectNear(parent->convertToWorldSpace({0, 0}), {60, 70});
    expectNear(parent->convertToWorldSpaceAR({0, 0}), {100, 100});

    // 90 degrees clockwise on screen: local +x points down, local +y points right.
    parent->setRotation(90.0f);
    // This point is 10 right of the anchor, 20 after scaling, and the turn sends it down to y 80.
    // The next one is 5 above the anchor, 15 after scaling, and ends up to the right at x 115.
    expectNear(parent->convertToWorldSpace({30, 10}), {100, 80});
    expectNear(parent->convertToWorldSpace({20, 15}), {115, 100});

    eng::Node* child = eng::Node::create();
    // The same parent point as checked above, so the child's origin must come out at (100, 80).
    child->setPosition(30, 10);
    child->setScale(0.5f);
    parent->addChild(child);
    expectNear(child->convertToWorldSpace({0, 0}), {100, 80});
    expectNear(child->convertToWorldSpace({0, 10}), {115, 80}); // 10 * 0.5 * 3 up, turned to the right

    // Round trip through the inverse, anchor-relative too.
    const eng::Vec2 world(123.0f, 45.0f);
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
    expectNear(child->convertToWorldSpaceAR(child->convertToNodeSpaceAR(world)), world);
}

TEST_F(NodeTransform, LayersPlaceTheirCornerAndAZeroScaleStaysFinite) {
    eng::Layer* layer = eng::Layer::create();
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});

    eng::Node* collapsed = eng::Node::create();
    // A zero scale has no inverse, and dividing by its zero determinant would give infinity or
    // NaN. The test asks for finite numbers, not for a particular point.
    collapsed->setScale(0.0f);
    const eng::Vec2 p = collapsed->convertToNodeSpace({5, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(NodeTransform, BoundingBoxIsInTheParentsSpace) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(40, 20));
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setPosition(100, 50);
    EXPECT_EQ(node->getBoundingBox(), eng::Rect(80, 40, 40, 20));
    node->setRotation(90.0f);
    const eng::Rect box = node->getBoundingBox();
    // The centre stays at (100, 50) while the sides swap to 20 by 40, so the origin is 100 - 10
    // and 50 - 20.
    EXPECT_NEAR(box.origin.x, 90, 1e-3f);
    EXPECT_NEAR(box.origin.y, 30, 1e-3f);
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 40, 1e-3f);
}

class NodeCascade : public enginetest::DirectorTest {};

TEST_F(NodeCascade, OpacityReachesGrandchildrenOnlyThroughCascadingChildren) {
    // Columns: does the child cascade, the grandchild's displayed opacity.
    struct Case {
        bool childCascades;
        uint8_t grandchildDisplayed;
    };
    for (const Case c : {Case{true, 64}, Case{false, 255}}) {
        eng::Node* root = eng::Node::create();
        eng::Node* child = eng::Node::create();
        eng::Node* grandchild = eng::Node::create();
        root->setCascadeOpacityEnabled(true);
        // The root's flag governs what the child shows, the child's own flag what the grandchild
        // shows. 128 * 128 / 255 is 64 in whole numbers, and a grandchild at 255 then shows either
        // that 64 or its own 255.
        child->setCascadeOpacityEnabled(c.childCascades);
        root->addChild(child);
        child->addChild(grandchild);
        // Set after the tree is built, so the change has to travel down to nodes already attached.
        root->setOpacity(128);
        child->setOpacity(128);
        EXPECT_EQ(child->getDisplayedOpacity(), 128 * 128 / 255);
        EXPECT_EQ(grandchild->getDisplayedOpacity(), c.grandchildDisplayed)
            << "child cascades " << c.childCascades;
        EXPECT_EQ(grandchild->getOpacity(), 255);
    }
}

TEST_F(NodeCascade, TurningCascadeOffRestoresTheChildrenAndColourCascadesToo) {
    eng::Node* root = eng::Node::create();
    eng::Node* child = eng::Node::create();
    root->addChild(child);
    root->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 255); // nothing cascades by default
    root->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    root->setCascadeColorEnabled(true);
    root->setColor(eng::Color3B(255, 128, 0));
    child->setColor(eng::Color3B(128, 255, 255));
    // Each channel is multiplied and divided by 255: 255 * 128 / 255 = 128 for green, and 255 * 0
    // / 255 = 0 for blue. The child's own colour stays as it was set.
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(128, 128, 0));
    EXPECT_EQ(child->getColor(), eng::Color3B(128, 255, 255));

    // A child added later picks up the cascading parent's values at once, and drops them when it
    // moves to a parent that does not cascade.
    eng::Node* late = eng::Node::create();
    root->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), eng::Color3B(255, 128, 0));
    // Keeps the node alive between its two parents; the release at the end balances it.
    late->retain();
    late->removeFromParent();
    eng::Node::create()->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), eng::Color3B::WHITE);
    late->release();
}

TEST_F(NodeCascade, AnOverriddenSetOpacityIsWhatTheCascadeCallsOnTheNodeItself) {
    struct Counting : eng::Node {
        int calls = 0;
        // Counts the call and passes it on, so the opacity is really stored. The single call
        // expected below also shows that the base method does not come back through the override.
        void setOpacity(uint8_t o) override {
            ++calls;
            Node::setOpacity(o);
        }
    };
    auto* node = new Counting();
    node->autorelease();
    node->setCascadeOpacityEnabled(true);
    EXPECT_EQ(node->calls, 0); // enabling the cascade recomputes without calling the game's override
    node->setOpacity(10);
    EXPECT_EQ(node->calls, 1);
    EXPECT_EQ(node->getDisplayedOpacity(), 10);
}
