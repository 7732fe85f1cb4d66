// The base of actions that take time: they spread their change over a duration in seconds.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// An action with a duration. Each frame adds dt to the elapsed time and applies elapsed/duration;
/// the frame that reaches the duration applies exactly 1 and finishes. A zero duration finishes on
/// its first step.
class ActionInterval : public Action {
public:
    /// Rewinds the elapsed time.
    void startWithTarget(Node* target) override;
    /// Adds dt and applies the progress; returns the time past the end on the finishing frame.
    float step(float dt) override;
    /// Seconds run so far.
    double getElapsed() const { return m_elapsed; }

protected:
    /// Sets the duration (negative counts as 0); always succeeds.
    bool initWithDuration(float duration);

private:
    double m_elapsed = 0.0;
};

/// Linear blend from a to b; exactly b at t = 1, so an action ends on its target value.
inline float lerpTo(float a, float b, float t) {
    return t >= 1.0f ? b : a + (b - a) * t;
}

} // namespace eng
