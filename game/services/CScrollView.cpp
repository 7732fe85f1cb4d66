// The game's scroll view: lock, rubber band, flick detection and zoom bounds over the engine's view.
#include "game/services/CScrollView.h"

#include "engine/input/Touch.h"
#include "game/services/CScrollViewDelegate.h"

#include <cmath>

namespace Verdania {

// Turns finger moves into pans, pinches or flicks on top of the engine's scroll view. A move is
// first checked against the lock, then damped past the edges, then tested as a flick, and only
// then handed to the engine's drag. Scroll and zoom news comes back through a relay to the game's
// delegate.
CScrollView* CScrollView::create() {
    return create(eng::Size(200.0f, 200.0f), nullptr);
}

CScrollView* CScrollView::create(const eng::Size& viewSize, eng::Node* container) {
    auto* view = new CScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

CScrollView::CScrollView() = default;

bool CScrollView::initWithViewSize(const eng::Size& viewSize, eng::Node* container) {
    mpDelegate = nullptr;
    mbFlickMode = false;
    mfFlickStep = 0.0f;
    mbEnable = false;
    mLastFlickPoint = eng::Vec2::ZERO;
    if (!eng::ScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    // Called on the base by name, because this class's own setDelegate takes the game's delegate
    // type.
    eng::ScrollView::setDelegate(&mRelay);
    return true;
}

void CScrollView::setZoomBounds(float minScale, float maxScale) {
    // Written as a negated condition so that NaN bounds are refused as well.
    if (!(minScale >= 0.0f && maxScale >= 0.0f && minScale <= maxScale)) {
        return;
    }
    m_minScale = minScale;
    m_maxScale = maxScale;
    // Sets the current zoom again so that it is handled under the new bounds.
    setZoomScale(getZoomScale());
}

void CScrollView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || findTouch(touch) == m_touches.end() || mbEnable) {
        return;
    }
    if (m_touches.size() == 1 && m_dragging) {
        const eng::Vec2 newPoint = touchInView(m_touches[0]);
        const eng::Vec2 fingerStep = newPoint - m_touchPoint;
        eng::Vec2 step = fingerStep;
        // Past its limits the container lags behind the finger, so the edge is felt before the
        // release springs it back.
        const eng::Vec2 at = m_container->getPosition();
        const eng::Vec2 lo = minContainerOffset();
        const eng::Vec2 hi = maxContainerOffset();
        // Each axis is judged alone: 10 points of finger travel move the container 3.5 on an axis
        // past its limit and 10 on the other.
        if (movesAcross(m_direction) && (at.x < lo.x || at.x > hi.x)) {
            step.x *= kRubberBand;
        }
        if (movesUpDown(m_direction) && (at.y < lo.y || at.y > hi.y)) {
            step.y *= kRubberBand;
        }

        if (mbFlickMode) {
            // Uses the undamped travel, so the threshold is the same past the edges. A step of 16
            // or -16 is a flick, while exactly 15 still drags.
            mfFlickStep = fingerStep.y;
            if (std::fabs(mfFlickStep) > kFlickThreshold) {
                forgetTouch(touch);
                if (m_touches.empty()) {
                    m_dragging = false;
                    m_touchMoved = false;
                }
                // Leaves before the drag, so a flick neither moves the container nor changes
                // mLastFlickPoint.
                return;
            }
            mLastFlickPoint = newPoint;
        }

        // The container moves by the damped step, but the distance is measured from the finger's
        // real travel.
        dragTo(newPoint, step, dragDistance(fingerStep));
    } else {
        pinchMoved();
    }
}

void CScrollView::DelegateRelay::scrollViewDidScroll(eng::ScrollView*) {
    if (mpOwner->mpDelegate != nullptr) {
        mpOwner->mpDelegate->scrollViewDidScroll(mpOwner);
    }
}

void CScrollView::DelegateRelay::scrollViewDidZoom(eng::ScrollView*) {
    if (mpOwner->mpDelegate != nullptr) {
        mpOwner->mpDelegate->scrollViewDidZoom(mpOwner);
    }
}

} // namespace Verdania
