// Moves a node by an offset in hops.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

/// Moves the node by `delta` over `duration` seconds in `jumps` parabolic hops `height` points high.
/// Stacks with other moves like MoveBy.
class JumpBy : public ActionInterval {
public:
    /// A new autoreleased jump; `jumps` below 1 counts as 1.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    /// Sets the jump; always succeeds.
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    /// Remembers where the node starts.
    void startWithTarget(Node* target) override;
    /// Places the node along the hops.
    void update(float t) override;

private:
    Vec2 m_delta;
    float m_height = 0.0f;
    int m_jumps = 1;
    Vec2 m_start;
    Vec2 m_previous;
};

} // namespace eng
