// The desktop's pointer and touch screen as the game's fingers: the mouse is one finger, a touch
// screen gives its own fingers, and the wheel or a ctrl (or right) drag is a two-finger pinch.
#pragma once

#include "engine/input/MousePinch.h"
#include "engine/input/TouchSink.h"

#include <SDL.h>

#include <cstdint>
#include <map>

namespace desktop {

/// Turns SDL input events into fingers for a TouchSink, in frame pixels.
///
/// - Left button: finger kMouseFinger, from press to release.
/// - Touch screen: one finger per SDL finger, ids from 1; the mouse events SDL makes up from touches
///   are ignored, so a touch is never seen twice.
/// - Wheel: an eng::MousePinch about the pointer, lifted once the wheel has rested (update) or the
///   pointer moves.
/// - Ctrl + left drag or right drag: the same pinch around the point pressed, lifted on release.
class InputMapper {
public:
    static constexpr int kMouseFinger = 0;

    explicit InputMapper(eng::TouchSink& sink) : m_sink(sink) {}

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
    eng::FingerPoint toFrame(float windowX, float windowY, int id) const;
    int freeTouchId() const;

    eng::TouchSink& m_sink;
    float m_windowWidth = 1.0f;
    float m_windowHeight = 1.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;

    bool m_mouseDown = false;
    eng::MousePinch m_pinch{m_sink};
    eng::FingerPoint m_mouse;
    std::map<SDL_FingerID, eng::FingerPoint> m_touches;
};

} // namespace desktop
