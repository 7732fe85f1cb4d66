// The game's scroll view: lock, rubber band, flick detection and zoom bounds over the engine's view.
#include "game/services/CScrollView.h"

#include "engine/input/Touch.h"
#include "game/services/CScrollViewDelegate.h"

#include <cmath>

namespace Verdania {

namespace {
bool AcrossAllowed(eng::ScrollView::Direction d) {
    return d == eng::ScrollView::Direction::HORIZONTAL || d == eng::ScrollView::Direction::BOTH;
}
bool UpDownAllowed(eng::ScrollView::Direction d) {
    return d == eng::ScrollView::Direction::VERTICAL || d == eng::ScrollView::Direction::BOTH;
}
} // namespace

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
    eng::ScrollView::setDelegate(&mRelay);
    return true;
}

void CScrollView::setZoomBounds(float minScale, float maxScale) {
    if (!(minScale >= 0.0f && maxScale >= 0.0f && minScale <= maxScale)) {
        return;
    }
    m_minScale = minScale;
    m_maxScale = maxScale;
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
        float distance = step.length();
        if (m_direction == Direction::VERTICAL) {
            distance = step.y;
        } else if (m_direction == Direction::HORIZONTAL) {
            distance = step.x;
        }
        // Past its limits the container lags behind the finger, so the edge is felt before the
        // release springs it back.
        const eng::Vec2 at = m_container->getPosition();
        const eng::Vec2 lo = minContainerOffset();
        const eng::Vec2 hi = maxContainerOffset();
        if (AcrossAllowed(m_direction) && (at.x < lo.x || at.x > hi.x)) {
            step.x *= kRubberBand;
        }
        if (UpDownAllowed(m_direction) && (at.y < lo.y || at.y > hi.y)) {
            step.y *= kRubberBand;
        }

        if (mbFlickMode) {
            mfFlickStep = fingerStep.y;
            if (std::fabs(mfFlickStep) > kFlickThreshold) {
                forgetTouch(touch);
                if (m_touches.empty()) {
                    m_dragging = false;
                    m_touchMoved = false;
                }
                return;
            }
            mLastFlickPoint = newPoint;
        }

        if (!m_touchMoved && std::fabs(convertDistanceFromPointToInch(distance)) < kMoveInch) {
            return;
        }
        // The step that leaves the dead zone moves nothing, so the container does not jump.
        if (!m_touchMoved) {
            step = eng::Vec2::ZERO;
        }
        m_touchPoint = newPoint;
        m_touchMoved = true;
        if (!AcrossAllowed(m_direction)) {
            step.x = 0.0f;
        }
        if (!UpDownAllowed(m_direction)) {
            step.y = 0.0f;
        }
        m_scrollDistance = step;
        setContentOffset(m_container->getPosition() + step);
    } else if (m_touches.size() == 2 && !m_dragging && m_touchLength > 0.0f) {
        const float length = touchInContainer(m_touches[0]).distance(touchInContainer(m_touches[1]));
        setZoomScale(getZoomScale() * length / m_touchLength);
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
