// The scroll view: dragging, gliding, springing back, pinch zoom and clipping to the view.
#include "engine/ui/ScrollView.h"

#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderVisitor.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Moves one container node behind a view rectangle: the container's position is the content offset
// and its scale is the zoom. Held touches sit in m_touches; one finger drags through dragTo, two
// pinch through pinchMoved, and lifting a finger that dragged schedules a glide that ends in
// relocateContainer. The glide, the offset tween and the zoom tween are scheduled callbacks under
// separate keys, and a first finger stops all three. When bouncing is on, offsets may pass the
// limits and are brought back after the glide.
const char* const kGlideKey = "eng.ScrollView.glide";
const char* const kOffsetTweenKey = "eng.ScrollView.offset";
const char* const kZoomTweenKey = "eng.ScrollView.zoom";

} // namespace

ScrollView* ScrollView::create() {
    return eng::create<ScrollView>(&ScrollView::init);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    // Gives back the references that onTouchBegan took on the touches still held.
    forgetAllTouches();
    if (m_touchListener != nullptr) {
        EventDispatcher::getInstance().removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool ScrollView::init() {
    return initWithViewSize(Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    if (container == nullptr) {
        container = Layer::create();
        container->setIgnoreAnchorPointForPosition(true);
        container->setAnchorPoint(Vec2(0.0f, 0.0f));
    }
    m_touches.reserve(kTouchCapacity);
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_direction = Direction::BOTH;
    m_touchLength = 0.0f;
    m_minScale = 1.0f;
    m_maxScale = 1.0f;
    // The container must be set before the lines below that position it and measure it.
    // setViewSize then works out the insets again with the new view size.
    setContainer(container);
    m_container->setPosition(0.0f, 0.0f);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// ---- offset ----

Vec2 ScrollView::minContainerOffset() const {
    if (m_container == nullptr) {
        return Vec2::ZERO;
    }
    // The container's box in this view's points; offsets move that box so that its far edges meet
    // the view's far edges (min) or its near edges meet the view's origin (max).
    const Rect box = m_container->getBoundingBox();
    const Vec2 pos = m_container->getPosition();
    // Measuring from the bounding box takes scale and anchor into account. A container 300 wide at
    // x 0 in a view 200 wide gives 0 - (300 - 200) = -100.
    return Vec2(pos.x - (box.getMaxX() - m_viewSize.width), pos.y - (box.getMaxY() - m_viewSize.height));
}

Vec2 ScrollView::maxContainerOffset() const {
    if (m_container == nullptr) {
        return Vec2::ZERO;
    }
    const Rect box = m_container->getBoundingBox();
    const Vec2 pos = m_container->getPosition();
    // The distance from the box's near edge to the position is what an anchor adds: a box 300
    // wide, centred on its position at x 150, starts at 0 and gives a maximum of 150.
    return Vec2(pos.x - box.getMinX(), pos.y - box.getMinY());
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    // A container smaller than the view has min above max; it then rests at min (its far edge on
    // the view's far edge), the same in every path that clamps.
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // The outer max lets the lower limit win. For a container 100 wide in a view 200 wide,
    // anchored at its left edge, the limits are 100 and 0, so an offset of 30 becomes 0 and then
    // 100.
    return Vec2(std::max(lo.x, std::min(hi.x, offset.x)), std::max(lo.y, std::min(hi.y, offset.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A running tween would overwrite this offset on its next step, so it is stopped first.
    if (m_offsetTween.active) {
        m_offsetTween.active = false;
        unschedule(kOffsetTweenKey);
    }
    applyContentOffset(offset);
}

void ScrollView::applyContentOffset(const Vec2& offset) {
    // An infinite or NaN offset is dropped, since it would spoil the position that later steps add
    // to.
    if (m_container == nullptr || !std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        return;
    }
    m_container->setPosition(m_bounceable ? offset : clampOffset(offset));
    if (m_delegate != nullptr) {
        m_delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (m_container == nullptr) {
        return;
    }
    // The target is clamped up front because stepOffsetTween sets positions without clamping them.
    const Vec2 target = m_bounceable ? offset : clampOffset(offset);
    // Written as a negated comparison so that a NaN duration also takes the immediate path, as
    // zero and negative ones do.
    if (!(duration > 0.0f)) {
        setContentOffset(target, false);
        return;
    }
    // Starting from the current position lets a call made during another tween carry on without a
    // jump.
    m_offsetFrom = m_container->getPosition();
    m_offsetTo = target;
    m_offsetTween.start(duration);
    schedule([this](float dt) { stepOffsetTween(dt); }, 0.0f, kOffsetTweenKey);
}

float ScrollView::Tween::advance(float dt) {
    elapsed += dt;
    // The division relies on the callers having turned away durations that are not above zero.
    // With a duration of 0.5, an elapsed time of 0.25 returns 0.5; overshoot is capped at 1.
    const float progress = std::min(1.0f, elapsed / duration);
    if (progress >= 1.0f) {
        active = false;
    }
    return progress;
}

void ScrollView::stepOffsetTween(float dt) {
    const float progress = m_offsetTween.advance(dt);
    // The last step lands exactly on the target, whatever rounding the steps collected.
    m_container->setPosition(progress >= 1.0f ? m_offsetTo
                                              : m_offsetFrom + (m_offsetTo - m_offsetFrom) * progress);
    if (m_delegate != nullptr) {
        m_delegate->scrollViewDidScroll(this);
    }
    if (!m_offsetTween.active) {
        unschedule(kOffsetTweenKey);
    }
}

Vec2 ScrollView::getContentOffset() const {
    return m_container != nullptr ? m_container->getPosition() : Vec2::ZERO;
}

void ScrollView::relocateContainer(bool animated) {
    if (m_container == nullptr) {
        return;
    }
    const Vec2 old = m_container->getPosition();
    const Vec2 inside = clampOffset(old);
    // An axis the view does not scroll keeps its coordinate, even when that lies outside the
    // limits.
    const Vec2 target(movesAcross(m_direction) ? inside.x : old.x,
                      movesUpDown(m_direction) ? inside.y : old.y);
    if (target != old) {
        setContentOffset(target, animated);
    }
}

// ---- zoom ----

float ScrollView::getZoomScale() const {
    return m_container != nullptr ? m_container->getScaleX() : 1.0f;
}

void ScrollView::setZoomScale(float scale) {
    if (m_container == nullptr || std::isnan(scale)) {
        return;
    }
    const float clamped = clampZoom(scale);
    // Returning here spares the delegate zoom and scroll calls when nothing changes.
    if (m_container->getScaleX() == clamped && m_container->getScaleY() == clamped) {
        return;
    }
    // The point under the view's centre (or under the fingers) stays where it is on screen.
    const Vec2 center =
        m_touches.empty() ? Vec2(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f) : m_touchPoint;
    const Vec2 worldCenter = convertToWorldSpace(center);
    // The point must be taken in the container's space before the scale changes; afterwards the
    // same screen point would map to another spot in the content.
    const Vec2 inContainer = m_container->convertToNodeSpace(worldCenter);
    m_container->setScale(clamped);
    // Shows where that content point has gone. With the container's origin at the view's origin,
    // going from scale 1 to 2 moves a point at 100 to 200, so the offset is then shifted by -100.
    const Vec2 moved = convertToNodeSpace(m_container->convertToWorldSpace(inContainer));
    if (m_delegate != nullptr) {
        // The delegate hears of the zoom before the offset is corrected; the scroll call that
        // follows comes after the correction.
        m_delegate->scrollViewDidZoom(this);
    }
    updateInset();
    // applyContentOffset is used because setContentOffset would cancel a running offset tween.
    applyContentOffset(getContentOffset() + (center - moved));
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kBounceDuration);
    } else {
        setZoomScale(scale);
    }
}

void ScrollView::setZoomScaleInDuration(float scale, float duration) {
    if (m_container == nullptr || std::isnan(scale)) {
        return;
    }
    if (!(duration > 0.0f)) {
        setZoomScale(scale);
        return;
    }
    m_zoomFrom = getZoomScale();
    m_zoomTo = clampZoom(scale);
    m_zoomTween.start(duration);
    schedule([this](float dt) { stepZoomTween(dt); }, 0.0f, kZoomTweenKey);
}

void ScrollView::stepZoomTween(float dt) {
    const float progress = m_zoomTween.advance(dt);
    // Each step goes through setZoomScale, so the fixed point is held throughout the tween and not
    // just at its end.
    setZoomScale(progress >= 1.0f ? m_zoomTo : m_zoomFrom + (m_zoomTo - m_zoomFrom) * progress);
    if (!m_zoomTween.active) {
        unschedule(kZoomTweenKey);
    }
}

void ScrollView::setMinScale(float minScale) {
    m_minScale = minScale;
    // Setting the current scale again passes it through clampZoom with the new limit.
    setZoomScale(getZoomScale());
}

void ScrollView::setMaxScale(float maxScale) {
    m_maxScale = maxScale;
    setZoomScale(getZoomScale());
}

// ---- settings ----

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    updateInset();
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr || container == m_container) {
        return;
    }
    container->retain(); // the old container may hold the only other reference
    if (m_container != nullptr) {
        removeChild(m_container, true);
    }
    if (container->getParent() != nullptr) {
        container->removeFromParentAndCleanup(false);
    }
    m_container = container;
    addChild(m_container);
    // The parent now holds the container, so the temporary reference can go. m_container itself is
    // a plain pointer that relies on the child link.
    m_container->release();
    // The size flows from container to view here. The base method is called directly because this
    // class's own setContentSize would send it back to the container.
    Node::setContentSize(m_container->getContentSize());
    updateInset();
}

void ScrollView::setContentSize(const Size& size) {
    // The content size describes the scrolled content and is shared with the container; the
    // visible window is m_viewSize and stays as it is.
    Node::setContentSize(size);
    if (m_container != nullptr) {
        m_container->setContentSize(size);
        updateInset();
    }
}

void ScrollView::updateInset() {
    if (m_container == nullptr) {
        return;
    }
    // The insets widen the limits by a share of the view on each side, for a bouncing glide. They
    // depend on the container's size, scale and anchor and on the view size, but not on its
    // position, so plain scrolling needs no update.
    const Vec2 margin(m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio);
    m_maxInset = maxContainerOffset() + margin;
    m_minInset = minContainerOffset() - margin;
}

void ScrollView::setTouchEnabled(bool enabled) {
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    // Removing the old listener first means that enabling twice still leaves one registration.
    if (m_touchListener != nullptr) {
        dispatcher.removeEventListener(m_touchListener);
        m_touchListener->release();
        m_touchListener = nullptr;
    }
    if (enabled) {
        m_touchListener = EventListenerTouchOneByOne::create();
        m_touchListener->retain();
        // The dispatcher keeps this view alive while the listener is registered, so `this` is valid
        // whenever these run.
        m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        dispatcher.addEventListenerWithSceneGraphPriority(m_touchListener, this);
    } else {
        // With the listener gone, no end or cancel call will arrive through it to close a gesture
        // in progress, so its state is reset here.
        m_dragging = false;
        m_touchMoved = false;
        forgetAllTouches();
    }
}

// ---- state ----

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().applyRect(Rect(Vec2::ZERO, m_viewSize));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (node == nullptr || m_container == nullptr) {
        return false;
    }
    const Rect inContainer = node->getBoundingBox();
    // The node's box is in its parent's space, so this answer holds for direct children of the
    // container.
    const Rect inWorld = m_container->getNodeToWorldTransform().applyRect(inContainer);
    return getViewRect().intersectsRect(inWorld);
}

bool ScrollView::hasVisibleParents() const {
    for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

float ScrollView::convertDistanceFromPointToInch(float points) const {
    const View& view = Director::getInstance()->getView();
    const float factor = (view.getScaleX() + view.getScaleY()) * 0.5f;
    // With both scales at 2 and 160 dots per inch, 8 points are 16 pixels, or 0.1 inch.
    return points * factor / view.getDpi();
}

Vec2 ScrollView::touchInView(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Vec2 ScrollView::touchInContainer(const Touch* touch) const {
    return m_container->convertToNodeSpace(touch->getLocation());
}

std::vector<Touch*>::iterator ScrollView::findTouch(const Touch* touch) {
    return std::find(m_touches.begin(), m_touches.end(), touch);
}

void ScrollView::forgetTouch(Touch* touch) {
    auto it = findTouch(touch);
    // A touch that is not held is ignored, so the release matches the one retain made in
    // onTouchBegan.
    if (it != m_touches.end()) {
        m_touches.erase(it);
        touch->release();
    }
}

void ScrollView::forgetAllTouches() {
    for (Touch* t : m_touches) {
        t->release();
    }
    m_touches.clear();
}

void ScrollView::stopScrollAnimations() {
    m_offsetTween.active = false;
    m_zoomTween.active = false;
    unschedule(kOffsetTweenKey);
    unschedule(kZoomTweenKey);
    unschedule(kGlideKey);
}

// ---- touches ----

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!isVisible() || !hasVisibleParents() || m_container == nullptr) {
        return false;
    }
    // Once a drag has left its dead zone, further fingers are refused, so it cannot turn into a
    // pinch halfway.
    if (m_touches.size() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    // A touch already in the list is not retained a second time.
    if (findTouch(touch) == m_touches.end()) {
        touch->retain();
        m_touches.push_back(touch);
    }
    if (m_touches.size() == 1) {
        // A finger on a gliding or springing container takes hold of it where it is.
        stopScrollAnimations();
        m_touchPoint = touchInView(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = Vec2::ZERO;
        m_touchLength = 0.0f;
    } else if (m_touches.size() == 2) {
        // The midpoint is in view space, where setZoomScale uses it as the fixed point, while the
        // finger distance is measured in container space for pinchMoved.
        m_touchPoint = (touchInView(m_touches[0]) + touchInView(m_touches[1])) * 0.5f;
        m_touchLength = touchInContainer(m_touches[0]).distance(touchInContainer(m_touches[1]));
        m_dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || findTouch(touch) == m_touches.end()) {
        return;
    }
    if (m_touches.size() == 1 && m_dragging) {
        const Vec2 newPoint = touchInView(m_touches[0]);
        const Vec2 step = newPoint - m_touchPoint;
        dragTo(newPoint, step, dragDistance(step));
    } else {
        // This branch is also reached when one finger of a pinch has lifted. m_dragging is still
        // false then, so the remaining finger neither drags nor zooms.
        pinchMoved();
    }
}

float ScrollView::dragDistance(const Vec2& step) const {
    // On a single axis the distance keeps its sign, and dragTo takes the absolute value. Sideways
    // movement does not help a vertical view out of its dead zone.
    if (m_direction == Direction::VERTICAL) {
        return step.y;
    }
    if (m_direction == Direction::HORIZONTAL) {
        return step.x;
    }
    return step.length();
}

void ScrollView::dragTo(const Vec2& newPoint, Vec2 step, float distance) {
    // m_touchPoint is left alone here, so slow small moves add up from the first touch until they
    // pass the threshold.
    if (!m_touchMoved && std::fabs(convertDistanceFromPointToInch(distance)) < kMoveInch) {
        return;
    }
    // The step that leaves the dead zone moves nothing, so the container does not jump.
    if (!m_touchMoved) {
        step = Vec2::ZERO;
    }
    m_touchPoint = newPoint;
    m_touchMoved = true;
    if (!movesAcross(m_direction)) {
        step.x = 0.0f;
    }
    if (!movesUpDown(m_direction)) {
        step.y = 0.0f;
    }
    // The latest step is kept as the starting speed of the glide.
    m_scrollDistance = step;
    setContentOffset(m_container->getPosition() + step);
}

void ScrollView::pinchMoved() {
    if (m_touches.size() == 2 && !m_dragging && m_touchLength > 0.0f) {
        const float length = touchInContainer(m_touches[0]).distance(touchInContainer(m_touches[1]));
        // The start distance stays fixed while the current one shrinks as the container grows, so
        // the zoom does not run away. From zoom 1, fingers going from 100 to 150 apart give 1.5;
        // at that zoom they measure 100 in the container, and 1.5 * 100 / 100 stays 1.5.
        setZoomScale(getZoomScale() * length / m_touchLength);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (findTouch(touch) != m_touches.end()) {
        // This must be checked before forgetTouch empties the list. The flags cleared below let
        // the glide run, since it stops itself while m_dragging is set.
        if (m_touches.size() == 1 && m_touchMoved) {
            schedule([this](float dt) { deaccelerateScrolling(dt); }, 0.0f, kGlideKey);
        }
        forgetTouch(touch);
    }
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    // Unlike a lifted finger, a cancelled one starts no glide.
    forgetTouch(touch);
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollView::deaccelerateScrolling(float dt) {
    if (m_dragging || m_container == nullptr) {
        unschedule(kGlideKey);
        return;
    }
    // The glide is tuned per sixtieth of a second; other frame times scale the step and the decay.
    const float frames = dt * 60.0f;
    // At 30 frames per second, frames is 2: a stored step of 10 moves the container 20, and the
    // decay rate is applied squared.
    setContentOffset(m_container->getPosition() + m_scrollDistance * frames);
    m_scrollDistance *= std::pow(kDecelerationRate, frames);

    // A bouncing view may glide past its real limits as far as the insets; otherwise
    // setContentOffset has already clamped it to the limits themselves.
    const Vec2 hi = m_bounceable ? m_maxInset : maxContainerOffset();
    const Vec2 lo = m_bounceable ? m_minInset : minContainerOffset();
    const Vec2 at = m_container->getPosition();
    // An axis that ran into its limit stops gliding; the other axis glides on.
    if ((at.x >= hi.x && m_scrollDistance.x > 0.0f) || (at.x <= lo.x && m_scrollDistance.x < 0.0f)) {
        // The direction is part of the test, so an axis that is past its limit but moving back
        // inwards keeps its speed.
        m_scrollDistance.x = 0.0f;
    }
    if ((at.y >= hi.y && m_scrollDistance.y > 0.0f) || (at.y <= lo.y && m_scrollDistance.y < 0.0f)) {
        m_scrollDistance.y = 0.0f;
    }
    if (std::fabs(m_scrollDistance.x) <= kDecelerationStop &&
        std::fabs(m_scrollDistance.y) <= kDecelerationStop) {
        // The glide ends when both axes are slow enough, and the container then springs back if it
        // rests outside its limits.
        unschedule(kGlideKey);
        relocateContainer(true);
    }
}

// ---- drawing ----

void ScrollView::visit(RenderVisitor& visitor, const AffineTransform& parentTransform) {
    if (!isVisible()) {
        return;
    }
    if (!m_clippingToBounds) {
        Layer::visit(visitor, parentTransform);
        return;
    }
    ClipBeginCommand clip;
    clip.kind = StencilKind::Rect;
    clip.rect = Rect(Vec2::ZERO, m_viewSize);
    // The clip rectangle is in the view's own points, so it needs the full transform. Layer::visit
    // below is given the parent's transform instead.
    clip.transform = parentTransform.concat(getNodeToParentTransform());
    visitor.beginGroup(getGlobalZOrder(), RenderCommand(clip));
    Layer::visit(visitor, parentTransform);
    // The group is closed after the children, so the clip covers what they draw and ends before
    // later siblings.
    visitor.endGroup(RenderCommand(ClipEndCommand{}));
}

} // namespace eng
