// Touch dispatch: the node drawn on top is asked first, a claimer alone follows its touch, swallowing
// stops the touch going further down, and hidden or removed nodes take no part.
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::EventDispatcher;
using eng::EventListenerTouchOneByOne;
using eng::Node;
using eng::Touch;
using eng::Vec2;

namespace {

// A small scene whose nodes each carry a listener that writes what it received into one journal.
class TouchDispatch : public testing::Test {
protected:
    void SetUp() override {
        m_root = Node::create();
        m_root->retain();
        m_root->onEnter();
    }
    void TearDown() override {
        m_dispatcher.removeAllEventListeners();
        m_root->onExit();
        m_root->release();
        eng::AutoreleasePool::instance().clear();
    }

    Node* addNode(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Registers a listener on the node that claims when `claims` is true; every call is journaled as
    // "name:phase" (with the touch id for moves, ends and cancels).
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims,
                                       bool swallows = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        l->onTouchBegan = [this, name, claims](Touch* t, eng::Event* e) {
            EXPECT_EQ(e->getEventCode(), eng::Event::Code::Began);
            m_journal.push_back(name + ":began" + std::to_string(t->getId()));
            return claims;
        };
        l->onTouchMoved = [this, name](Touch* t, eng::Event*) {
            m_journal.push_back(name + ":moved" + std::to_string(t->getId()));
        };
        l->onTouchEnded = [this, name](Touch* t, eng::Event*) {
            m_journal.push_back(name + ":ended" + std::to_string(t->getId()));
        };
        l->onTouchCancelled = [this, name](Touch* t, eng::Event*) {
            m_journal.push_back(name + ":cancelled" + std::to_string(t->getId()));
        };
        m_dispatcher.addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    void begin(int id, Vec2 at = {}) { m_dispatcher.dispatchTouchesBegan({{id, at}}); }
    void move(int id, Vec2 to = {}) { m_dispatcher.dispatchTouchesMoved({{id, to}}); }
    void end(int id, Vec2 at = {}) { m_dispatcher.dispatchTouchesEnded({{id, at}}); }
    std::vector<std::string> takeJournal() { return std::exchange(m_journal, {}); }

    EventDispatcher m_dispatcher;
    Node* m_root = nullptr;
    std::vector<std::string> m_journal;
};

using Journal = std::vector<std::string>;

} // namespace

TEST_F(TouchDispatch, NodeDrawnOnTopIsAskedFirst) {
    // Draw order: back (z -1), root, a, a's child, b; front carries a global z above the rest.
    Node* back = addNode(m_root, -1);
    Node* a = addNode(m_root, 0);
    Node* aChild = addNode(a, 0);
    Node* b = addNode(m_root, 0);
    Node* front = addNode(back, 0);
    front->setGlobalZOrder(1.0f);
    listen(back, "back", false);
    listen(m_root, "root", false);
    listen(b, "b", false);
    listen(aChild, "aChild", false);
    listen(a, "a", false);
    listen(front, "front", false);

    begin(1);
    EXPECT_EQ(takeJournal(), (Journal{"front:began1", "b:began1", "aChild:began1", "a:began1", "root:began1",
                                      "back:began1"}));

    // Reordering the tree reorders the touches: a now draws above b.
    m_root->reorderChild(a, 5);
    end(1);
    begin(2);
    EXPECT_EQ(takeJournal(), (Journal{"front:began2", "aChild:began2", "a:began2", "b:began2", "root:began2",
                                      "back:began2"}));
}

TEST_F(TouchDispatch, ClaimerAloneFollowsItsTouchAndSwallowingStopsItGoingDown) {
    Node* bottom = addNode(m_root, 0);
    Node* middle = addNode(m_root, 1);
    Node* top = addNode(m_root, 2);
    listen(bottom, "bottom", true);
    EventListenerTouchOneByOne* middleListener = listen(middle, "middle", true);
    listen(top, "top", false);

    // Not swallowing: both claimers get the touch and follow it; the refuser hears nothing more.
    begin(1);
    move(1);
    end(1);
    EXPECT_EQ(takeJournal(), (Journal{"top:began1", "middle:began1", "bottom:began1", "middle:moved1",
                                      "bottom:moved1", "middle:ended1", "bottom:ended1"}));

    middleListener->setSwallowTouches(true);
    begin(2);
    move(2);
    end(2);
    move(2); // the finger is gone: nothing
    EXPECT_EQ(takeJournal(), (Journal{"top:began2", "middle:began2", "middle:moved2", "middle:ended2"}));
}

TEST_F(TouchDispatch, SeveralFingersAreFollowedEachByItsOwnClaimers) {
    Node* left = addNode(m_root, 0);
    Node* right = addNode(m_root, 1);
    // The right node claims only its own finger (id 7); the left one claims whatever reaches it.
    auto* r = EventListenerTouchOneByOne::create();
    r->setSwallowTouches(true);
    r->onTouchBegan = [this](Touch* t, eng::Event*) {
        m_journal.push_back("right:began" + std::to_string(t->getId()));
        return t->getId() == 7;
    };
    r->onTouchMoved = [this](Touch* t, eng::Event*) {
        m_journal.push_back("right:moved" + std::to_string(t->getId()) + " from " +
                            std::to_string(int(t->getPreviousLocation().x)) + " to " +
                            std::to_string(int(t->getLocation().x)));
    };
    m_dispatcher.addEventListenerWithSceneGraphPriority(r, right);
    listen(left, "left", true);

    m_dispatcher.dispatchTouchesBegan({{7, {10, 0}}, {3, {50, 0}}});
    EXPECT_EQ(m_dispatcher.getTouchCount(), 2u);
    m_dispatcher.dispatchTouchesMoved({{3, {60, 0}}, {7, {20, 0}}});
    m_dispatcher.dispatchTouchesMoved({{7, {25, 0}}});
    end(3);
    EXPECT_EQ(m_dispatcher.getTouchCount(), 1u);
    EXPECT_EQ(takeJournal(),
              (Journal{"right:began7", "right:began3", "left:began3", "left:moved3",
                       "right:moved7 from 10 to 20", "right:moved7 from 20 to 25", "left:ended3"}));
}

TEST_F(TouchDispatch, HiddenAndRemovedNodesTakeNoPart) {
    Node* hidden = addNode(m_root, 0);
    hidden->setVisible(false);
    Node* parentHidden = addNode(m_root, 0);
    Node* underHidden = addNode(parentHidden, 0);
    parentHidden->setVisible(false);
    Node* removed = addNode(m_root, 0);
    removed->retain();
    Node* detached = Node::create(); // never in a scene
    listen(hidden, "hidden", true);
    listen(underHidden, "underHidden", true);
    listen(removed, "removed", true);
    listen(detached, "detached", true);
    removed->removeFromParent();

    begin(1);
    move(1);
    end(1);
    EXPECT_EQ(takeJournal(), Journal{});

    // Shown again, the node takes part again.
    parentHidden->setVisible(true);
    begin(2);
    EXPECT_EQ(takeJournal(), Journal{"underHidden:began2"});
    removed->release();
}

TEST_F(TouchDispatch, ClaimerHiddenMidTouchHearsNoMovesAndACancelInsteadOfTheEnd) {
    Node* node = addNode(m_root, 0);
    Node* gone = addNode(m_root, 1);
    gone->retain();
    listen(node, "node", true);
    listen(gone, "gone", true);

    begin(1);
    node->setVisible(false);
    gone->removeFromParent();
    move(1);
    end(1);
    // A removed node hears nothing at all; a hidden one lets go of the touch without acting on it.
    EXPECT_EQ(takeJournal(), (Journal{"gone:began1", "node:began1", "node:cancelled1"}));
    gone->release();
}

TEST_F(TouchDispatch, HandlersMayRemoveListenersAndNodesMidDispatch) {
    Node* top = addNode(m_root, 1);
    Node* below = addNode(m_root, 0);
    listen(below, "below", true);
    // The top listener removes the node below it (and so, once dropped, its listener) and then
    // its own node from the scene, from inside its began handler.
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, eng::Event*) {
        m_journal.push_back("top:began");
        below->removeFromParent();
        top->removeFromParent();
        return true;
    };
    l->onTouchEnded = [&](Touch*, eng::Event*) { m_journal.push_back("top:ended"); };
    m_dispatcher.addEventListenerWithSceneGraphPriority(l, top);

    begin(1);
    end(1);
    EXPECT_EQ(takeJournal(), Journal{"top:began"});

    // Once the frame's pool has let go, both nodes are held by nothing but their listeners; the
    // next frame's sweep unregisters the listeners and frees the nodes (asan checks the rest).
    eng::Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_EQ(m_dispatcher.getListenerCount(), 2u);
    eng::Director::getInstance()->stepFrame(1.0f / 60.0f);
    EXPECT_EQ(m_dispatcher.getListenerCount(), 0u);
}

TEST_F(TouchDispatch, ListenerRemovedInItsOwnHandlerHearsNothingMore) {
    Node* node = addNode(m_root, 0);
    EventListenerTouchOneByOne* l = listen(node, "node", true);
    l->onTouchMoved = [&](Touch*, eng::Event*) {
        m_journal.push_back("node:moved");
        m_dispatcher.removeEventListener(l);
    };
    begin(1);
    move(1);
    move(1);
    end(1);
    EXPECT_EQ(takeJournal(), (Journal{"node:began1", "node:moved"}));
    EXPECT_FALSE(l->isRegistered());
}

TEST_F(TouchDispatch, AFingerThatBeginsAgainIsCancelledFirst) {
    Node* node = addNode(m_root, 0);
    listen(node, "node", true);
    begin(4);
    begin(4); // the host lost the end of the first press
    end(4);
    EXPECT_EQ(takeJournal(), (Journal{"node:began4", "node:cancelled4", "node:began4", "node:ended4"}));
    EXPECT_EQ(m_dispatcher.getTouchCount(), 0u);
}

TEST_F(TouchDispatch, HostPointsAreConvertedBeforeDispatch) {
    Node* node = addNode(m_root, 0);
    Vec2 seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, eng::Event*) {
        seen = t->getLocation();
        return true;
    };
    m_dispatcher.addEventListenerWithSceneGraphPriority(l, node);
    // A frame twice the design size with y down.
    m_dispatcher.setPointConverter([](float x, float y) { return Vec2(x / 2, (1088 - y) / 2); });
    const int ids[] = {0};
    const float xs[] = {100};
    const float ys[] = {88};
    m_dispatcher.handleTouchesBegin(1, ids, xs, ys);
    EXPECT_EQ(seen, Vec2(50, 500));
    m_dispatcher.handleTouchesBegin(1, nullptr, xs, ys); // malformed host input is ignored
    EXPECT_EQ(m_dispatcher.getTouchCount(), 1u);

    // Without a converter the director's view maps frame pixels to design points.
    m_dispatcher.setPointConverter(nullptr);
    eng::View& view = eng::Director::getInstance()->getView();
    view.setFrameSize(eng::Size(1920, 1088));
    view.setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_HEIGHT);
    const int second[] = {1};
    m_dispatcher.handleTouchesBegin(1, second, xs, ys);
    EXPECT_EQ(seen, Vec2(50, 500));
    eng::Director::getInstance()->reset();
}
