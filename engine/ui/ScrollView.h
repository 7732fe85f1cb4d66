// A clipped window onto a larger container that the player drags with one finger and pinch-zooms
// with two; after a released drag the container glides to a stop. The game's own scroll view builds
// on this one and replaces the touch handlers.
#pragma once

#include "engine/scene/Layer.h"

#include <algorithm>
#include <vector>

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

/// A scroll view. Its position places the lower-left corner of the view (the anchor is ignored for
/// positioning). The container is a child; its position is the content offset, its scale the zoom.
/// Offsets run from minContainerOffset() (content's far edge at the view's far edge) to
/// maxContainerOffset() (content's near edge at the view's near edge). With bouncing off every offset
/// is clamped into that range; with bouncing on a drag may pull the container past it and it springs
/// back after release.
class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    /// Fraction of the view a bouncing container may overshoot while gliding.
    static constexpr float kInsetRatio = 0.2f;
    /// Per-sixtieth-of-a-second decay of the gliding speed.
    static constexpr float kDecelerationRate = 0.95f;
    /// Gliding stops below this speed, in points per sixtieth of a second.
    static constexpr float kDecelerationStop = 1.0f;
    /// Duration of an animated offset change and of the spring back, in seconds.
    static constexpr float kBounceDuration = 0.15f;
    /// Finger travel, in inches, ignored before a drag starts (so a tap does not scroll).
    static constexpr float kMoveInch = 7.0f / 160.0f;
    /// Most fingers tracked at once (room reserved up front).
    static constexpr size_t kTouchCapacity = 15;

    /// A new autoreleased scroll view with a 200 × 200 view and a fresh container.
    static ScrollView* create();
    /// A new autoreleased scroll view; a null container gets a fresh layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    ScrollView();
    ~ScrollView() override;

    /// Same as initWithViewSize(200 × 200, no container).
    bool init() override;
    /// Sets the view up: a null container is replaced by a plain layer anchored at (0, 0) that
    /// ignores its anchor for positioning; touches on; bouncing and clipping on; direction both; the
    /// container at (0, 0); zoom bounds 1 and 1; no delegate.
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // ---- offset ----
    /// Moves the container to the offset (clamped unless bouncing); animated over kBounceDuration.
    void setContentOffset(const Vec2& offset, bool animated = false);
    /// Moves the container to the offset over `duration` seconds, linearly; the end is exact.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    /// The container's position.
    Vec2 getContentOffset() const;
    /// The lowest offset on each axis: the container's far edges at the view's far edges.
    Vec2 minContainerOffset() const;
    /// The highest offset on each axis: the container's near edges at the view's near edges.
    Vec2 maxContainerOffset() const;
    /// Brings the container back inside the offset range (animated or at once); nothing if inside.
    void relocateContainer(bool animated);

    // ---- zoom ----
    /// Scales the container to `scale` clamped to [min, max], keeping the point under the view's
    /// centre (or the fingers' midpoint during a touch) in place.
    void setZoomScale(float scale);
    /// As setZoomScale; animated over kBounceDuration.
    void setZoomScale(float scale, bool animated);
    /// Zooms linearly to `scale` (clamped) over `duration` seconds.
    void setZoomScaleInDuration(float scale, float duration);
    /// The container's x scale.
    float getZoomScale() const;
    /// Sets the lowest zoom; the current zoom is brought inside at once.
    void setMinScale(float minScale);
    /// Sets the highest zoom; the current zoom is brought inside at once.
    void setMaxScale(float maxScale);
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }

    // ---- settings ----
    /// The visible window's size in local points.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    /// Replaces the container (retained as a child); null is ignored.
    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    /// With clipping on, only what lies inside the view is drawn.
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    /// The delegate (not owned), or null.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    /// Sets the container's content size; the scroll view reports the container's size as its own.
    void setContentSize(const Size& size) override;
    /// Registers (or, with false, removes) the view's touch listener; disabling forgets every touch
    /// and clears the dragging and moved flags.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchListener != nullptr; }

    // ---- state ----
    /// True while one finger drags the container.
    bool isDragging() const { return m_dragging; }
    /// True once the current touch has moved past the dead zone.
    bool isTouchMoved() const { return m_touchMoved; }
    /// Number of fingers the view tracks.
    size_t getTrackedTouchCount() const { return m_touches.size(); }
    /// The view's rectangle in world points.
    Rect getViewRect() const;
    /// True when the node's bounding box (in the container) overlaps the view.
    bool isNodeVisible(const Node* node) const;

    // ---- touches (the listener calls these; subclasses replace them) ----
    /// Tracks the touch when the view is shown, the touch lies in the view and fewer than three
    /// fingers are tracked with none moved. One finger starts a drag, two a pinch.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    /// One finger: drags the container (after the dead zone) along the direction. Two: zooms by the
    /// ratio of the fingers' distance to the distance when the pinch began.
    virtual void onTouchMoved(Touch* touch, Event* event);
    /// Forgets the touch; a moved single-finger drag starts gliding.
    virtual void onTouchEnded(Touch* touch, Event* event);
    /// Forgets the touch.
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// Draws the children clipped to the view when clipping is on.
    void visit(RenderVisitor& visitor, const AffineTransform& parentTransform) override;

protected:
    /// One glide step: moves by the remembered scroll distance and slows it down; at the end the
    /// container is brought back inside its range.
    void deaccelerateScrolling(float dt);
    /// True when the view and every ancestor are visible.
    bool hasVisibleParents() const;
    /// A distance in design points as inches on the screen.
    float convertDistanceFromPointToInch(float points) const;
    /// A touch's location in this node's local points.
    Vec2 touchInView(const Touch* touch) const;
    /// A touch's location in the container's local points.
    Vec2 touchInContainer(const Touch* touch) const;
    /// Removes a tracked touch (releasing it); not tracked: nothing.
    void forgetTouch(Touch* touch);
    /// Forgets every tracked touch.
    void forgetAllTouches();
    /// The tracked touch, or end().
    std::vector<Touch*>::iterator findTouch(const Touch* touch);
    /// Stops a running offset or zoom animation and gliding.
    void stopScrollAnimations();
    /// True when the view pans across (HORIZONTAL or BOTH), and up and down (VERTICAL or BOTH).
    static bool movesAcross(Direction d) { return d == Direction::HORIZONTAL || d == Direction::BOTH; }
    static bool movesUpDown(Direction d) { return d == Direction::VERTICAL || d == Direction::BOTH; }
    /// How far a finger step counts against the dead zone: along the one axis of a one-way view, else
    /// its length.
    float dragDistance(const Vec2& step) const;
    /// The one-finger drag to the view point `newPoint`: nothing inside the dead zone (`distance`, see
    /// dragDistance); the step that leaves it moves nothing; after that the container moves by `step`
    /// on the axes the view pans.
    void dragTo(const Vec2& newPoint, Vec2 step, float distance);
    /// The two-finger pinch: zooms by the change of the fingers' distance since it began.
    void pinchMoved();

    Node* m_container = nullptr;
    Size m_viewSize;
    Direction m_direction = Direction::BOTH;
    ScrollViewDelegate* m_delegate = nullptr;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_touchPoint;          // view point of the last accepted step (or the fingers' midpoint)
    Vec2 m_scrollDistance;      // last drag step, the gliding speed after release
    float m_touchLength = 0.0f; // fingers' distance in container points when the pinch began
    float m_minScale = 1.0f;
    float m_maxScale = 1.0f;
    Vec2 m_minInset; // gliding limits with bouncing: the offset range widened by kInsetRatio
    Vec2 m_maxInset;
    std::vector<Touch*> m_touches;                         // retained
    EventListenerTouchOneByOne* m_touchListener = nullptr; // retained

private:
    // A linear change over a duration, stepped by the scheduler; the last step lands on the end.
    struct Tween {
        bool active = false;
        float duration = 0.0f;
        float elapsed = 0.0f;
        void start(float seconds) {
            active = true;
            duration = seconds;
            elapsed = 0.0f;
        }
        /// Advances by dt and returns the progress 0..1; at 1 the tween is over.
        float advance(float dt);
    };
    void updateInset();
    Vec2 clampOffset(const Vec2& offset) const;
    float clampZoom(float scale) const { return std::max(m_minScale, std::min(m_maxScale, scale)); }
    void stepOffsetTween(float dt);
    void stepZoomTween(float dt);
    void applyContentOffset(const Vec2& offset);

    Tween m_offsetTween;
    Vec2 m_offsetFrom;
    Vec2 m_offsetTo;
    Tween m_zoomTween;
    float m_zoomFrom = 1.0f;
    float m_zoomTo = 1.0f;
};

} // namespace eng
