// The scroll view the play field and the stage list build on: offset limits, clamping or bouncing,
// dragging past a dead zone, gliding after release, zoom bounds and pinch, clipping to the view.
#include "UiFixture.h"

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <cmath>

using eng::ScrollView;
using eng::Size;
using eng::Vec2;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// A 100 × 100 view at (100, 50) in the scene onto a 300 × 200 container: offsets run from
// (-200, -100) to (0, 0). At the default 160 dpi and scale 1 the dead zone is 7 points.
class ScrollViewTest : public enginetest::UiTest {
protected:
    ScrollView* makeView(bool bounceable) {
        eng::Scene* scene = runScene();
        ScrollView* view = ScrollView::create(Size(100, 100));
        view->setContentSize(Size(300, 200));
        view->setPosition(100, 50);
        view->setBounceable(bounceable);
        scene->addChild(view);
        return view;
    }
};

} // namespace

TEST_F(ScrollViewTest, OffsetIsClampedWithoutBouncingAndFreeWithIt) {
    ScrollView* view = makeView(false);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-200, -100));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    // Columns: bouncing, requested offset, resulting offset.
    struct Case {
        bool bounce;
        Vec2 requested;
        Vec2 expected;
    };
    const Case cases[] = {
        {false, {-50, -20}, {-50, -20}},
        {false, {50, -500}, {0, -100}},
        {false, {-900, 40}, {-200, 0}},
        {true, {50, -500}, {50, -500}},
    };
    for (const Case& c : cases) {
        view->setBounceable(c.bounce);
        view->setContentOffset(c.requested);
        EXPECT_EQ(view->getContentOffset(), c.expected) << c.requested.x << "," << c.requested.y;
    }

    // Zooming in widens the range: at 2× the container is 600 × 400.
    view->setMaxScale(3.0f);
    view->setBounceable(false);
    view->setZoomScale(2.0f);
    EXPECT_EQ(view->minContainerOffset(), Vec2(-500, -300));
}

TEST_F(ScrollViewTest, DragMovesTheContainerOnlyPastTheDeadZoneAndAlongItsDirection) {
    ScrollView* view = makeView(false);
    view->setContentOffset(Vec2(-100, -50));
    view->setDirection(ScrollView::Direction::HORIZONTAL);

    down(1, {150, 100});
    EXPECT_TRUE(view->isDragging());
    move(1, {144, 100}); // 6 points: inside the dead zone
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50));
    EXPECT_FALSE(view->isTouchMoved());
    move(1, {140, 100}); // leaves the dead zone: accepted, but moves nothing yet
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50));
    move(1, {120, 130}); // the vertical part is dropped
    EXPECT_EQ(view->getContentOffset(), Vec2(-120, -50));
    move(1, {-200, 130}); // pushed past the far edge: held at the limit
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, -50));
    up(1, {-200, 130});
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
}

TEST_F(ScrollViewTest, ReleasedDragGlidesToAStopInsideTheLimits) {
    ScrollView* view = makeView(false);
    view->setContentSize(Size(1000, 200)); // room to glide: offsets down to -900
    view->setContentOffset(Vec2(-100, -50));
    down(1, {150, 100});
    move(1, {140, 100});
    move(1, {130, 100}); // 10 points per step to the left
    up(1, {130, 100});
    const float released = view->getContentOffset().x;
    EXPECT_FLOAT_EQ(released, -110.0f);

    float previous = released;
    for (int frame = 0; frame < 300; ++frame) {
        stepFrames(1);
        const float x = view->getContentOffset().x;
        EXPECT_LE(x, previous) << "frame " << frame; // keeps going the way the finger went
        EXPECT_GE(x, -900.0f) << "frame " << frame;  // never leaves the range without bouncing
        previous = x;
    }
    // A 10-point flick decaying by 0.95 per frame carries about 10 × 0.95 / 0.05 points further, and
    // stops once a step falls to 1 point or less.
    EXPECT_LT(previous, released - 100.0f);
    EXPECT_GT(previous, released - 200.0f);
    const float stopped = previous;
    stepFrames(10);
    EXPECT_EQ(view->getContentOffset().x, stopped);

    // The same flick near the far edge stops on the edge.
    view->setContentOffset(Vec2(-850, -50));
    down(2, {150, 100});
    move(2, {140, 100});
    move(2, {130, 100});
    up(2, {130, 100});
    stepFrames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(-900, -50));
}

TEST_F(ScrollViewTest, WithBouncingADragPastTheEdgeSpringsBackAfterRelease) {
    ScrollView* view = makeView(true);
    down(1, {150, 100});
    move(1, {160, 100});
    move(1, {190, 100}); // pulls the container 30 points past its near edge
    EXPECT_EQ(view->getContentOffset(), Vec2(30, 0));
    up(1, {190, 100});
    stepFrames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "springs back exactly onto the edge";
}

TEST_F(ScrollViewTest, AnimatedOffsetAndZoomEndExactlyOnTheirTargets) {
    ScrollView* view = makeView(false);
    view->setContentOffset(Vec2(-150, -80), true);
    stepFrames(4);
    const Vec2 midway = view->getContentOffset();
    EXPECT_LT(midway.x, 0.0f);
    EXPECT_GT(midway.x, -150.0f);
    stepFrames(6); // 0.15 s is 9 frames; scheduled work starts with the frame after it was set
    EXPECT_EQ(view->getContentOffset(), Vec2(-150, -80));

    view->setMaxScale(3.0f);
    view->setZoomScale(2.5f, true);
    stepFrames(5);
    EXPECT_GT(view->getZoomScale(), 1.0f);
    EXPECT_LT(view->getZoomScale(), 2.5f);
    stepFrames(5);
    EXPECT_EQ(view->getZoomScale(), 2.5f);
    view->setZoomScaleInDuration(9.0f, 0.5f); // beyond the bounds: the animation ends on the bound
    stepFrames(40);
    EXPECT_EQ(view->getZoomScale(), 3.0f);
}

TEST_F(ScrollViewTest, ZoomStaysWithinItsBoundsAndKeepsTheCentreInPlace) {
    ScrollView* view = makeView(true);
    view->setMinScale(1.0f);
    view->setMaxScale(3.0f);
    // Columns: requested zoom, zoom kept.
    const std::pair<float, float> cases[] = {{2.0f, 2.0f}, {5.0f, 3.0f}, {0.2f, 1.0f}, {1.5f, 1.5f}};
    for (auto [requested, kept] : cases) {
        view->setContentOffset(Vec2(-60, -40));
        const Vec2 centreWorld = view->convertToWorldSpace(Vec2(50, 50));
        const Vec2 underCentre = view->getContainer()->convertToNodeSpace(centreWorld);
        view->setZoomScale(requested);
        EXPECT_FLOAT_EQ(view->getZoomScale(), kept) << requested;
        expectNear(view->getContainer()->convertToWorldSpace(underCentre), centreWorld);
    }
    // Narrowing the bounds brings the zoom inside at once.
    view->setMaxScale(1.2f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.2f);
}

TEST_F(ScrollViewTest, TwoFingersPinchAThirdIsTrackedAndAFourthRefused) {
    ScrollView* view = makeView(false);
    view->setMaxScale(3.0f);
    down(1, {130, 100});
    down(2, {170, 100}); // 40 points apart
    EXPECT_FALSE(view->isDragging());
    move(2, {210, 100}); // 80 apart: twice the zoom
    EXPECT_NEAR(view->getZoomScale(), 2.0f, 1e-4f);
    move(1, {50, 100}); // the fingers' distance in the zoomed container now gives 3.2: capped at 3
    EXPECT_FLOAT_EQ(view->getZoomScale(), 3.0f);

    down(3, {150, 120});
    EXPECT_EQ(view->getTrackedTouchCount(), 3u);
    const float zoom = view->getZoomScale();
    const Vec2 offset = view->getContentOffset();
    move(3, {110, 60});
    EXPECT_EQ(view->getZoomScale(), zoom);
    EXPECT_EQ(view->getContentOffset(), offset);
    down(4, {150, 110});
    EXPECT_EQ(view->getTrackedTouchCount(), 3u);

    for (int id : {1, 2, 3, 4}) {
        up(id, {150, 100});
    }
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewAreRefused) {
    ScrollView* view = makeView(false);
    down(1, {99, 100}); // just left of the view at x 100..200
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
    up(1, {99, 100});
    view->getParent()->setVisible(false);
    down(2, {150, 100});
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
    up(2, {150, 100});
    view->getParent()->setVisible(true);
    down(3, {150, 100});
    EXPECT_EQ(view->getTrackedTouchCount(), 1u);

    view->setTouchEnabled(false); // forgets the touch it held
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);
    EXPECT_FALSE(view->isDragging());
    up(3, {150, 100});
}

namespace {
// A subclass that replaces the move handler and reports through the delegate, as the game's own
// scroll view does.
class LockableScrollView : public ScrollView, public eng::ScrollViewDelegate {
public:
    static LockableScrollView* create() {
        auto* v = new LockableScrollView();
        v->initWithViewSize(Size(100, 100));
        v->autorelease();
        v->setDelegate(v);
        return v;
    }
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {
        if (!locked) {
            ScrollView::onTouchMoved(touch, event);
        }
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    bool locked = false;
    int scrolls = 0;
};
} // namespace

TEST_F(ScrollViewTest, SubclassHandlersReplaceTheBaseOnes) {
    eng::Scene* scene = runScene();
    LockableScrollView* view = LockableScrollView::create();
    view->setContentSize(Size(300, 300));
    view->setBounceable(false);
    scene->addChild(view);

    view->locked = true;
    down(1, {50, 50});
    move(1, {30, 50});
    move(1, {10, 50});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getTrackedTouchCount(), 1u) << "a locked view still tracks its touches";
    up(1, {10, 50});
    EXPECT_EQ(view->getTrackedTouchCount(), 0u);

    view->locked = false;
    const int before = view->scrolls;
    down(2, {50, 50});
    move(2, {30, 50});
    move(2, {10, 50});
    EXPECT_EQ(view->getContentOffset(), Vec2(-20, 0));
    EXPECT_GT(view->scrolls, before);
    up(2, {10, 50});
}

TEST_F(ScrollViewTest, ChildrenAreDrawnInsideAClipOfTheView) {
    ScrollView* view = makeView(false);
    view->getContainer()->addChild(enginetest::Marker::create(7));
    stepFrames(1);
    const auto& commands = sink.commands();
    ASSERT_EQ(commands.size(), 3u);
    const auto* clip = std::get_if<eng::ClipBeginCommand>(&commands[0]);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->kind, eng::StencilKind::Rect);
    EXPECT_EQ(clip->rect, eng::Rect(0, 0, 100, 100));
    EXPECT_EQ(clip->transform.apply(Vec2(0, 0)), Vec2(100, 50));
    EXPECT_TRUE(std::holds_alternative<eng::RectCommand>(commands[1]));
    EXPECT_TRUE(std::holds_alternative<eng::ClipEndCommand>(commands[2]));

    view->setClippingToBounds(false);
    stepFrames(1);
    EXPECT_EQ(enginetest::drawnTags(sink), std::vector<int>{7});
    EXPECT_TRUE(sink.commandsOf<eng::ClipBeginCommand>().empty());
}
