// Moves a node to a point over time.
#pragma once

#include "engine/actions/MoveBy.h"

namespace eng {

/// Moves the node to `position` over `duration` seconds, from wherever it is when the action starts.
class MoveTo : public MoveBy {
public:
    /// A new autoreleased move.
    static MoveTo* create(float duration, const Vec2& position);
    /// Sets duration and end point; always succeeds.
    bool initWithDuration(float duration, const Vec2& position);
    /// Measures the way from the node's position to the end point.
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace eng
