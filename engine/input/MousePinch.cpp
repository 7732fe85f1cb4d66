// The mouse's made-up pinch fingers.
#include "engine/input/MousePinch.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Turns wheel steps or a vertical drag into two touches sent to the sink. Both gestures set one
// shared scale, which move turns into positions mirrored about the anchor stored by begin. m_kind
// lets one pinch run at a time: wheel steps are ignored during a drag, and a drag first ends a
// wheel pinch. A wheel pinch lifts by itself only if update keeps being called.
void MousePinch::begin(Kind kind, float frameX, float frameY) {
    m_kind = kind;
    m_anchorX = frameX;
    m_anchorY = frameY;
    m_scale = 1.0f;
    m_sink.touchesBegan({{kFingerA, frameX - kHalfSpan, frameY}, {kFingerB, frameX + kHalfSpan, frameY}});
}

void MousePinch::move() {
    // With a scale of 0.05 the half span would be 3, so it becomes 4 and the scale 0.067; end then
    // lifts the fingers where they last were.
    const float half = std::clamp(kHalfSpan * m_scale, kMinHalfSpan, kMaxHalfSpan);
    // Keep the scale where the span stopped, so turning the wheel back opens it again at once.
    m_scale = half / kHalfSpan;
    m_sink.touchesMoved({{kFingerA, m_anchorX - half, m_anchorY}, {kFingerB, m_anchorX + half, m_anchorY}});
}

void MousePinch::wheel(float steps, float frameX, float frameY, uint32_t nowMs) {
    if (m_kind == Kind::Drag || steps == 0.0f || !std::isfinite(steps)) {
        return;
    }
    if (m_kind == Kind::None) {
        begin(Kind::Wheel, frameX, frameY);
    }
    m_scale *= std::exp(kWheelZoomPerStep * steps);
    m_lastWheelMs = nowMs;
    move();
}

void MousePinch::beginDrag(float frameX, float frameY) {
    end();
    m_dragStartY = frameY;
    begin(Kind::Drag, frameX, frameY);
}

void MousePinch::dragTo(float frameY) {
    if (m_kind != Kind::Drag) {
        return;
    }
    // Measured from the press, not the last move: 200 pixels up gives e, about 2.72.
    m_scale = std::exp(-(frameY - m_dragStartY) / kDragPixelsPerZoom);
    move();
}

void MousePinch::end(bool cancelled) {
    if (m_kind == Kind::None) {
        return;
    }
    const float half = kHalfSpan * m_scale;
    const std::vector<FingerPoint> fingers = {{kFingerA, m_anchorX - half, m_anchorY},
                                              {kFingerB, m_anchorX + half, m_anchorY}};
    // Cleared before the sink is called, so a handler that calls end again finds nothing to lift.
    m_kind = Kind::None;
    if (cancelled) {
        m_sink.touchesCancelled(fingers);
    } else {
        m_sink.touchesEnded(fingers);
    }
}

void MousePinch::update(uint32_t nowMs) {
    // Unsigned subtraction stays right when the millisecond counter wraps to 0.
    if (m_kind == Kind::Wheel && nowMs - m_lastWheelMs >= kWheelRestMs) {
        end();
    }
}

} // namespace eng
