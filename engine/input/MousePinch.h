// A two-finger pinch made up from a mouse: the wheel (a trackpad's pinch arrives as the wheel too) or a
// drag with a modifier, so a player without a touch screen can zoom the play field as with two fingers.
#pragma once

#include "engine/input/TouchSink.h"

#include <cstdint>

namespace eng {

/// Two fingers, kFingerA and kFingerB, put down kHalfSpan frame pixels either side of a point and
/// moved apart or together about it, for a host's mouse to pinch with.
///
/// - Wheel: the fingers appear about the pointer at the first step and spread (steps away from the
///   player: zoom in) or close by exp(kWheelZoomPerStep) a step; they lift once the wheel has rested
///   kWheelRestMs (see update) or when the host ends the pinch (the pointer moved, a button went down).
/// - Drag: the fingers appear about the point pressed, spread as the pointer goes up and close as it
///   goes down (exp(-dy / kDragPixelsPerZoom)), and lift when the host ends the pinch.
/// The half span stays within kMinHalfSpan..kMaxHalfSpan, and where it stopped is where turning the
/// other way starts from.
class MousePinch {
public:
    static constexpr int kFingerA = 1000;
    static constexpr int kFingerB = 1001;
    static constexpr float kHalfSpan = 60.0f;
    static constexpr float kMinHalfSpan = 4.0f;
    static constexpr float kMaxHalfSpan = 4000.0f;
    static constexpr float kWheelZoomPerStep = 0.1f;
    static constexpr float kDragPixelsPerZoom = 200.0f;
    static constexpr uint32_t kWheelRestMs = 250;

    enum class Kind { None, Wheel, Drag };

    explicit MousePinch(TouchSink& sink) : m_sink(sink) {}

    Kind kind() const { return m_kind; }
    bool active() const { return m_kind != Kind::None; }

    /// Wheel steps at a point in frame pixels at a time in milliseconds: begins a wheel pinch there if
    /// none is on, then spreads or closes it. Steps of 0, not finite, or during a drag pinch are ignored.
    void wheel(float steps, float frameX, float frameY, uint32_t nowMs);
    /// Begins a drag pinch about a point in frame pixels, ending any wheel pinch first.
    void beginDrag(float frameX, float frameY);
    /// The drag's pointer is now at this height in frame pixels.
    void dragTo(float frameY);
    /// Lifts the fingers (ended, or cancelled when the host takes every finger away).
    void end(bool cancelled = false);
    /// Lifts a wheel pinch whose wheel has rested kWheelRestMs by nowMs.
    void update(uint32_t nowMs);

private:
    void begin(Kind kind, float frameX, float frameY);
    void move();

    TouchSink& m_sink;
    Kind m_kind = Kind::None;
    float m_anchorX = 0.0f;
    float m_anchorY = 0.0f;
    float m_scale = 1.0f;
    float m_dragStartY = 0.0f;
    uint32_t m_lastWheelMs = 0;
};

} // namespace eng
