// The game's scroll view: the engine's pan-and-pinch view with a lock (the play field holds still while
// the magnifier is open), a rubber band past the edges, a flick detector for the stage list and zoom
// bounds set in one call.
#pragma once

#include "engine/base/Types.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace Verdania {

class CScrollViewDelegate;

class CScrollView : public eng::ScrollView {
public:
    /// A single drag step farther than this (vertically) is a flick in flick mode.
    static constexpr float kFlickThreshold = 15.0f;
    /// Share of the finger's travel the container follows on an axis where it lies past its limits.
    static constexpr float kRubberBand = 0.35f;

    /// A new autoreleased, empty scroll view (200 × 200 view, fresh container), or nullptr.
    static CScrollView* create();
    /// A new autoreleased scroll view of the view size; a null container gets a fresh layer.
    static CScrollView* create(const eng::Size& viewSize, eng::Node* container = nullptr);

    CScrollView();

    /// The engine's set-up (touches on, bouncing and clipping on, direction both, zoom bounds 1 and 1),
    /// with the lock, flick mode and flick step cleared and no delegate.
    bool initWithViewSize(const eng::Size& viewSize, eng::Node* container = nullptr) override;

    /// Sets the lowest and highest zoom; refused unless 0 <= min <= max.
    void setZoomBounds(float minScale, float maxScale);
    /// Number of fingers the view tracks (also while locked).
    int getTouchCount() const { return static_cast<int>(m_touches.size()); }
    /// The lock: while true, moves neither pan nor zoom (touches are still tracked).
    bool getEnable() const { return mbEnable; }
    /// Sets the lock.
    void setEnable(bool locked) { mbEnable = locked; }
    /// The delegate told about pans and zooms (not owned), or nullptr.
    CScrollViewDelegate* getDelegate() const { return mpDelegate; }
    /// Replaces the delegate; nullptr tells no one.
    void setDelegate(CScrollViewDelegate* delegate) { mpDelegate = delegate; }
    /// Flick mode: a single vertical move step larger than kFlickThreshold is reported in the flick
    /// step and the touch is dropped.
    void setFlickMode(bool on) { mbFlickMode = on; }
    bool getFlickMode() const { return mbFlickMode; }
    /// Vertical distance of the last move step in flick mode; the owner reads and resets it.
    float getFlickStep() const { return mfFlickStep; }
    void setFlickStep(float step) { mfFlickStep = step; }
    /// Touch point of the last move step in flick mode that was not a flick.
    eng::Vec2 getLastFlickPoint() const { return mLastFlickPoint; }

    /// One finger drags (damped past the limits, after the dead zone), two pinch; nothing while
    /// locked. In flick mode a large vertical step drops the touch instead.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

    CScrollViewDelegate* mpDelegate = nullptr;
    bool mbFlickMode = false;
    float mfFlickStep = 0.0f;
    bool mbEnable = false;
    eng::Vec2 mLastFlickPoint;

private:
    // The engine view tells this adapter; it passes the news on to the game's delegate.
    class DelegateRelay : public eng::ScrollViewDelegate {
    public:
        explicit DelegateRelay(CScrollView* owner) : mpOwner(owner) {}
        void scrollViewDidScroll(eng::ScrollView*) override;
        void scrollViewDidZoom(eng::ScrollView*) override;

    private:
        CScrollView* mpOwner;
    };
    DelegateRelay mRelay{this};
};

} // namespace Verdania
