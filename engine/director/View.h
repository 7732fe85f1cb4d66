// The view onto the screen: the frame in pixels, the design resolution the game lays itself out in,
// and the mapping between them (also for touches).
#pragma once

#include "engine/base/Types.h"

namespace eng {

/// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    EXACT_FIT,    ///< stretch each axis to fill the frame (distorts)
    NO_BORDER,    ///< one scale, fill the frame, crop the overflow
    SHOW_ALL,     ///< one scale, all of the design visible, letterbox bars
    FIXED_HEIGHT, ///< keep the design height, widen or narrow the design width to the frame's shape
    FIXED_WIDTH,  ///< keep the design width, grow or shrink the design height to the frame's shape
};

/// The frame and the design resolution. Until a design resolution is set it equals the frame size.
class View {
public:
    /// A 960x640 frame with the design resolution following it, 160 dots per inch.
    View();

    /// Sets the frame (window or screen) size in pixels and refits the design resolution.
    void setFrameSize(const Size& pixels);
    /// The frame size in pixels.
    const Size& getFrameSize() const { return m_frameSize; }
    /// Sets the design resolution in points and the policy that fits it to the frame. A zero size is
    /// refused (logged).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design resolution after the policy: for FIXED_* one side follows the frame's shape.
    const Size& getDesignResolutionSize() const { return m_designSize; }
    /// The policy in use.
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    /// The part of the design area that is on screen, in points.
    Size getVisibleSize() const;
    /// The design point at the lower-left corner of the screen.
    Vec2 getVisibleOrigin() const;
    /// Frame pixels per design point across.
    float getScaleX() const { return m_scaleX; }
    /// Frame pixels per design point up.
    float getScaleY() const { return m_scaleY; }
    /// Where the design area lands in the frame, in pixels, origin top-left.
    const Rect& getViewPortRect() const { return m_viewport; }
    /// Sets the screen's dots per inch (the host knows it).
    void setDpi(float dpi) { m_dpi = dpi; }
    /// The screen's dots per inch; 160 until the host sets it.
    float getDpi() const { return m_dpi; }
    /// A screen point in frame pixels (origin top-left, y down) as a design point (y up).
    Vec2 convertToGL(const Vec2& screen) const;
    /// A design point (y up) as a screen point in frame pixels (origin top-left, y down).
    Vec2 convertToScreen(const Vec2& design) const;

private:
    void refit();

    Size m_frameSize;
    Size m_requestedDesignSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    bool m_designSet = false;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewport;
    float m_dpi = 160.0f;
};

} // namespace eng
