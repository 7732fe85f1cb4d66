// Scales a node to given factors over time.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Scales the node from its scale at start to (scaleX, scaleY) over `duration` seconds, ending on
/// exactly those factors.
class ScaleTo : public ActionInterval {
public:
    /// A new autoreleased scale to one factor on both axes.
    static ScaleTo* create(float duration, float scale);
    /// A new autoreleased scale to two factors.
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    /// Sets duration and end factors; always succeeds.
    bool initWithDuration(float duration, float scaleX, float scaleY);
    /// Remembers the starting scale.
    void startWithTarget(Node* target) override;
    /// Blends the scale.
    void update(float t) override;

protected:
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX = 1.0f;
    float m_endY = 1.0f;
};

} // namespace eng
