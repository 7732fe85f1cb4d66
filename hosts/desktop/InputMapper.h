// The desktop's pointer and touch screen as the game's fingers: the mouse is one finger, a touch
// screen gives its own fingers, and the wheel or a ctrl (or right) drag is a two-finger pinch.
#pragma once

#include "hosts/desktop/TouchSink.h"

#include <SDL.h>

#include <cstdint>
#include <map>

namespace desktop {

/// Turns SDL input events into fingers for a TouchSink, in frame pixels.
///
/// - Left button: finger kMouseFinger, from press to release.
/// - Touch screen: one finger per SDL finger, ids from 1; the mouse events SDL makes up from touches
///   are ignored, so a touch is never seen twice.
/// - Wheel: fingers kPinchFingerA and kPinchFingerB appear kPinchHalfSpan on either side of the
///   pointer and spread (wheel away from the player: zoom in) or close by exp(kWheelZoomPerStep) per
///   step; they lift once the wheel has rested kWheelRestMs or the pointer moves.
/// - Ctrl + left drag or right drag: the same two fingers around the point pressed, spreading as the
///   pointer goes up, closing as it goes down (exp(-dy / kDragPixelsPerZoom)), lifted on release.
class InputMapper {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPinchFingerA = 1000;
    static constexpr int kPinchFingerB = 1001;
    static constexpr float kPinchHalfSpan = 60.0f;
    static constexpr float kMinPinchHalfSpan = 4.0f;
    static constexpr float kMaxPinchHalfSpan = 4000.0f;
    static constexpr float kWheelZoomPerStep = 0.1f;
    static constexpr float kDragPixelsPerZoom = 200.0f;
    static constexpr uint32_t kWheelRestMs = 250;

    explicit InputMapper(TouchSink& sink) : m_sink(sink) {}

    /// Sets how window positions (SDL's window units) become frame pixels: frame = window × scale +
    /// offset; touch-screen positions are fractions of the window's size. Non-positive sizes or
    /// scales are ignored.
    void setMapping(float windowWidth, float windowHeight, float scaleX, float scaleY, float offsetX,
                    float offsetY);
    /// Handles one event with the keyboard modifiers held at the time; true when it moved a finger.
    bool handleEvent(const SDL_Event& event, SDL_Keymod modifiers);
    /// Once per frame: lifts the wheel's pinch when the wheel has rested long enough (SDL ticks, ms).
    void update(uint32_t nowMs);
    /// Takes away every finger that is down (cancelled, not ended): focus lost, window minimised.
    void cancelAll();
    /// Number of fingers down.
    size_t fingersDown() const;

private:
    enum class Pinch { None, Wheel, Drag };

    FingerPoint toFrame(float windowX, float windowY, int id) const;
    void beginPinch(Pinch kind, float frameX, float frameY);
    void movePinch();
    void endPinch(bool cancelled);
    int freeTouchId() const;

    TouchSink& m_sink;
    float m_windowWidth = 1.0f;
    float m_windowHeight = 1.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;

    bool m_mouseDown = false;
    Pinch m_pinch = Pinch::None;
    float m_anchorX = 0.0f;
    float m_anchorY = 0.0f;
    float m_pinchScale = 1.0f;
    float m_dragStartY = 0.0f;
    uint32_t m_lastWheelMs = 0;
    FingerPoint m_mouse;
    std::map<SDL_FingerID, FingerPoint> m_touches;
};

} // namespace desktop
