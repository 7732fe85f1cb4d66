// Moves a node by an offset over time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

/// Moves the node by `delta` points over `duration` seconds. Moves stack: another action (or the game)
/// moving the node meanwhile adds to this one instead of being overwritten.
class MoveBy : public ActionInterval {
public:
    /// A new autoreleased move.
    static MoveBy* create(float duration, const Vec2& delta);
    /// Sets duration and offset; always succeeds.
    bool initWithDuration(float duration, const Vec2& delta);
    /// Remembers where the node starts.
    void startWithTarget(Node* target) override;
    /// Places the node at start + delta * t (plus whatever moved it meanwhile).
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

} // namespace eng
