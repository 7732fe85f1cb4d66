// What actions do to a node: moves that stack, hops, fades through the node's own setOpacity, tints,
// show and hide, remove-self, and stopping.
#include "../support/DirectorFixture.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintTo.h"

// Runs actions on nodes in a live scene, steps whole frames and checks what is left on the node:
// position, opacity, colour, scale, visibility, even whether it still exists. Each test starts
// from a new scene holding one plain node, so child counts include that node. The frame counts
// rest on 60 frames a second: 0.1 s is 6 frames and 0.05 s is 3. An action does nothing until a
// frame is stepped, so checks made straight after runAction see only the bookkeeping.
class ActionEffects : public enginetest::DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = runScene();
        node = eng::Node::create();
        scene->addChild(node);
    }
    // Neither pointer owns its object. The node stays alive because the scene it was added to
    // holds a reference, even after the autorelease pool drains.
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

// Both actions last 12 frames and write the same position, so each must add its own change and not
// restore a position worked out from its start. At frame 6 the x is 100 + 20, and the y is 100
// plus the 30 peak plus half of the 20 move. At frame 12 the hop is back to zero and only the two
// moves remain.
TEST_F(ActionEffects, AJumpAndAMoveAtOnceAddUp) {
    node->setPosition(100, 100);
    node->runAction(eng::JumpBy::create(0.2f, {40, 0}, 30.0f, 1));
    node->runAction(eng::MoveBy::create(0.2f, {0, 20}));
    stepFrames(6); // halfway: at the top of the hop
    EXPECT_NEAR(node->getPositionX(), 120.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100.0f + 30.0f + 10.0f, 1e-3f);
    stepFrames(6);
    EXPECT_NEAR(node->getPositionX(), 140.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 120.0f, 1e-3f);
}

// The MoveTo is created while the node is at (10, 10), but it starts only after the MoveBy has
// brought the node to (0, 0) on frame 6. Frame 9 is halfway through it, at (35, 20); a start taken
// at creation would give (40, 25).
TEST_F(ActionEffects, MoveToStartsFromWhereTheNodeIsWhenItRuns) {
    node->setPosition(10, 10);
    eng::Action* move = eng::MoveTo::create(0.1f, {70, 40});
    node->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, {-10, -10}), move));
    stepFrames(9);
    EXPECT_NEAR(node->getPositionX(), 35.0f, 1e-3f); // halfway from (0, 0)
    EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3f);
    stepFrames(3);
    EXPECT_NEAR(node->getPositionX(), 70.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40.0f, 1e-3f);
}

TEST_F(ActionEffects, FadesAndTintsEndOnTheirValuesAndGoThroughTheOverride) {
    // Records each opacity before passing it on to the base class, which shows that fades go
    // through the virtual setter and do not change the value behind its back.
    struct Tracked : eng::Node {
        std::vector<int> seen;
        void setOpacity(uint8_t o) override {
            seen.push_back(o);
            Node::setOpacity(o);
        }
    };
    auto* tracked = new Tracked();
    // Built with new because Node::create would make a plain Node. The pool takes over the first
    // reference and addChild adds the scene's own.
    tracked->autorelease();
    scene->addChild(tracked);
    tracked->setOpacity(0);
    // Drops the call made by the setup line above, so the final count holds only calls made by the
    // fades.
    tracked->seen.clear();
    tracked->runAction(eng::Sequence::create(eng::FadeIn::create(0.05f), eng::FadeTo::create(0.05f, 100),
                                             eng::FadeOut::create(0.05f)));
    node->setColor(eng::Color3B(0, 100, 200));
    node->runAction(eng::TintTo::create(0.1f, 200, 100, 0));
    node->runAction(eng::ScaleBy::create(0.1f, 2.0f, 3.0f));
    stepFrames(3);
    // The next fade has already made its first call in this same frame, yet with almost no
    // leftover time it must still leave 255.
    EXPECT_EQ(tracked->seen.back(), 255);
    EXPECT_EQ(node->getColor(), eng::Color3B(100, 100, 100)); // halfway
    stepFrames(3);
    EXPECT_EQ(tracked->seen.back(), 100);
    EXPECT_EQ(node->getColor(), eng::Color3B(200, 100, 0));
    EXPECT_EQ(node->getScaleX(), 2.0f);
    EXPECT_EQ(node->getScaleY(), 3.0f);
    stepFrames(3);
    EXPECT_EQ(tracked->seen.back(), 0);
    // One call per frame, and one more on frames 3 and 6 where the next fade starts with the leftover.
    EXPECT_EQ(tracked->seen.size(), 11u);
}

// Hide takes no time, so the delay gets all of frame 1 and ends on frame 3, where Show runs in the
// same step. If an instant action used up a frame, the node would still be hidden here.
TEST_F(ActionEffects, ShowAndHideHappenAtTheirStep) {
    node->runAction(
        eng::Sequence::create(eng::Hide::create(), eng::DelayTime::create(0.05f), eng::Show::create()));
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    stepFrames(2);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionEffects, RemoveSelfRemovesAndFreesTheNodeMidSequence) {
    // The destructor reports through the pointer, so it must be set before the node can die, and
    // the bool must outlive the node.
    struct Mortal : eng::Node {
        bool* dead = nullptr;
        ~Mortal() override { *dead = true; }
    };
    bool dead = false;
    auto* effect = new Mortal();
    effect->dead = &dead;
    effect->autorelease();
    scene->addChild(effect);
    int after = 0;
    effect->runAction(eng::Sequence::create(eng::FadeOut::create(0.1f), eng::RemoveSelf::create(),
                                            eng::CallFunc::create([&after] { ++after; })));
    effect->runAction(
        eng::RepeatForever::create(eng::MoveBy::create(0.05f, {1, 0}))); // stopped by the cleanup
    eng::AutoreleasePool::instance().clear(); // the scene holds the only reference now
    // The fade ends on frame 6, so after five frames both the fixture's node and this one are
    // still children.
    stepFrames(5);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    stepFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Removal dropped the last reference, so the node was destroyed in the very frame in which its
    // own sequence was being stepped.
    EXPECT_TRUE(dead);
    EXPECT_EQ(after, 1); // the rest of the sequence finishes the step it was in
    stepFrames(2);
}

TEST_F(ActionEffects, StoppingByTagOrAllAndWaitingWhileNotRunning) {
    eng::Action* tagged = eng::MoveBy::create(1.0f, {60, 0});
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(eng::ScaleBy::create(1.0f, 2.0f));
    EXPECT_EQ(node->getActionByTag(7), tagged);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // No frame has been stepped yet: stopping takes effect at once and leaves only the untagged
    // scale.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A node outside the running scene, or paused, keeps its actions waiting.
    eng::Node* detached = eng::Node::create();
    detached->retain(); // the frames drain the pool; running actions do not keep a node alive
    detached->runAction(eng::MoveBy::create(0.1f, {60, 0}));
    node->runAction(eng::MoveBy::create(0.1f, {60, 0}));
    node->pause();
    // These three frames must not count towards either move. After resuming and attaching, three
    // more frames give 3/6 of 60, which is 30; if the waiting time had counted, both nodes would
    // already be at 60.
    stepFrames(3);
    EXPECT_EQ(detached->getPositionX(), 0.0f);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    scene->addChild(detached);
    stepFrames(3);
    EXPECT_NEAR(detached->getPositionX(), 30.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    // Balances the retain above; the scene now keeps its own reference.
    detached->release();
}

TEST_F(ActionEffects, AnActionStoppingItsOwnNodesActionsIsSafe) {
    int calls = 0;
    node->runAction(eng::Sequence::create(eng::CallFunc::create([&] {
                                              ++calls;
                                              // This stops the sequence that is making the call,
                                              // along with the move added after it. Had that move
                                              // survived, three frames would have brought y to 5.
                                              node->stopAllActions();
                                          }),
                                          eng::MoveBy::create(0.1f, {10, 0})));
    node->runAction(eng::MoveBy::create(0.1f, {0, 10})); // stopped before its turn this frame
    stepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionY(), 0.0f);
}
