// Scales a node by given factors over time.
#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

/// Multiplies the node's scale at start by (byX, byY) over `duration` seconds.
class ScaleBy : public ScaleTo {
public:
    /// A new autoreleased scale by one factor on both axes.
    static ScaleBy* create(float duration, float by);
    /// A new autoreleased scale by two factors.
    static ScaleBy* create(float duration, float byX, float byY);
    /// Turns the factors into end values from the starting scale.
    void startWithTarget(Node* target) override;

private:
    float m_byX = 1.0f;
    float m_byY = 1.0f;
};

} // namespace eng
