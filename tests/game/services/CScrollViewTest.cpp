// The game's scroll view: the lock, the rubber band past the edges, flick detection, the finger limit,
// zoom bounds and the delegate.
#include "game/services/CScrollView.h"
#include "game/services/CScrollViewDelegate.h"

#include "engine/scene/Scene.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Size;
using eng::Vec2;
using Verdania::CScrollView;

namespace {

struct CountingDelegate : Verdania::CScrollViewDelegate {
    void scrollViewDidScroll(CScrollView* view) override {
        ++scrolls;
        last = view;
    }
    void scrollViewDidZoom(CScrollView* view) override {
        ++zooms;
        last = view;
    }
    int scrolls = 0;
    int zooms = 0;
    CScrollView* last = nullptr;
};

// A 100 × 100 view at (100, 50) onto a 300 × 200 container: offsets run from (-200, -100) to (0, 0).
// At 160 dpi and scale 1 the dead zone is 7 points.
class GameScrollView : public enginetest::UiTest {
protected:
    CScrollView* MakeView() {
        eng::Scene* scene = runScene();
        CScrollView* view = CScrollView::create(Size(100, 100));
        view->setContentSize(Size(300, 200));
        view->setPosition(100, 50);
        view->setContentOffset(Vec2(-100, -50));
        scene->addChild(view);
        return view;
    }
};

TEST_F(GameScrollView, StartsUnlockedWithoutFlickModeOrDelegate) {
    CScrollView* view = MakeView();
    EXPECT_FALSE(view->getEnable());
    EXPECT_FALSE(view->getFlickMode());
    EXPECT_EQ(view->getFlickStep(), 0.0f);
    EXPECT_EQ(view->getDelegate(), nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(view->isBounceable());
}

TEST_F(GameScrollView, LockedViewTracksFingersButNeitherPansNorZooms) {
    CScrollView* view = MakeView();
    view->setZoomBounds(1.0f, 3.0f);
    view->setEnable(true);

    down(1, {150, 100});
    move(1, {170, 100});
    move(1, {190, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50));
    down(2, {120, 100});
    EXPECT_EQ(view->getTouchCount(), 2);
    move(2, {110, 100}); // fingers apart: would zoom in
    EXPECT_EQ(view->getZoomScale(), 1.0f);
    up(2, {110, 100});
    EXPECT_EQ(view->getTouchCount(), 1);

    up(1, {190, 100});
    EXPECT_EQ(view->getTouchCount(), 0);

    view->setEnable(false);
    down(3, {150, 100});
    move(3, {160, 100}); // leaves the dead zone
    move(3, {170, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(-90, -50));
}

TEST_F(GameScrollView, PastItsLimitsTheContainerFollowsAtARubberBandShare) {
    CScrollView* view = MakeView();
    view->setContentOffset(Vec2(50, -50)); // beyond the near x edge, inside on y
    down(1, {150, 100});
    move(1, {160, 100}); // leaves the dead zone
    move(1, {180, 120});
    EXPECT_NEAR(view->getContentOffset().x, 50.0f + 20.0f * 0.35f, 1e-4f);
    EXPECT_NEAR(view->getContentOffset().y, -30.0f, 1e-4f);

    // Without bouncing the engine clamps instead.
    view->setBounceable(false);
    move(1, {200, 120});
    EXPECT_EQ(view->getContentOffset().x, 0.0f);
    up(1, {200, 120});
}

TEST_F(GameScrollView, FlickModeDropsTheTouchOnALargeVerticalStep) {
    CScrollView* view = MakeView();
    view->setFlickMode(true);
    // Columns: vertical step of the second move, whether it is a flick.
    const std::pair<float, bool> cases[] = {{16.0f, true}, {-16.0f, true}, {15.0f, false}, {10.0f, false}};
    int finger = 1;
    for (auto [dy, flick] : cases) {
        down(finger, {150, 100});
        move(finger, {150, 110}); // a 10-point step: never a flick
        EXPECT_TRUE(view->isDragging());
        move(finger, {150, 110 + dy});
        EXPECT_EQ(view->getFlickStep(), dy) << dy;
        EXPECT_EQ(view->isDragging(), !flick) << dy;
        EXPECT_EQ(view->getTouchCount(), flick ? 0 : 1) << dy;
        if (!flick) {
            EXPECT_EQ(view->getLastFlickPoint(), Vec2(50, 60 + dy)) << dy;
        }
        up(finger, {150, 110 + dy});
        view->setFlickStep(0.0f);
        ++finger;
    }
}

TEST_F(GameScrollView, AThirdFingerIsTrackedButInertAndAFourthIsRefused) {
    CScrollView* view = MakeView();
    view->setZoomBounds(1.0f, 3.0f);
    down(1, {150, 100});
    down(2, {160, 100});
    down(3, {170, 100});
    EXPECT_EQ(view->getTouchCount(), 3);
    down(4, {180, 100});
    EXPECT_EQ(view->getTouchCount(), 3);
    move(3, {190, 120});
    move(1, {120, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -50));
    EXPECT_EQ(view->getZoomScale(), 1.0f);
}

TEST_F(GameScrollView, ZoomBoundsAreTakenOnlyWhenOrderedAndNotNegative) {
    CScrollView* view = MakeView();
    // Columns: min, max, accepted.
    const struct {
        float min, max;
        bool accepted;
    } cases[] = {{1, 3, true}, {-1, 2, false}, {3, 1, false}, {0, 0.5f, true}, {2, 2, true}};
    for (const auto& c : cases) {
        const float oldMin = view->getMinScale();
        const float oldMax = view->getMaxScale();
        view->setZoomBounds(c.min, c.max);
        EXPECT_EQ(view->getMinScale(), c.accepted ? c.min : oldMin) << c.min << "," << c.max;
        EXPECT_EQ(view->getMaxScale(), c.accepted ? c.max : oldMax) << c.min << "," << c.max;
        // The zoom is brought inside accepted bounds at once.
        EXPECT_GE(view->getZoomScale(), view->getMinScale());
        EXPECT_LE(view->getZoomScale(), view->getMaxScale());
    }
    EXPECT_EQ(view->getZoomScale(), 2.0f);
}

TEST_F(GameScrollView, DelegateHearsPansAndPinchesWithTheGameView) {
    CScrollView* view = MakeView();
    view->setZoomBounds(1.0f, 3.0f);
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    view->setContentOffset(Vec2(-90, -50));
    EXPECT_EQ(delegate.scrolls, 1);
    EXPECT_EQ(delegate.last, view);

    down(1, {140, 100});
    down(2, {160, 100});
    move(2, {180, 100}); // the fingers twice as far apart
    EXPECT_EQ(delegate.zooms, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    view->setDelegate(nullptr);
    move(2, {170, 100});
    EXPECT_EQ(delegate.zooms, 1);
}

} // namespace
