// One finger on the screen, as the scene sees it: where it went down, where it was a moment ago and
// where it is now, in design points (y up).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

/// A touch. The dispatcher owns it while the finger is down; a handler that keeps the pointer past
/// the touch's end retains it.
class Touch : public Ref {
public:
    /// The host's id of the finger; unique among the fingers down at the same time.
    int getId() const { return m_id; }
    /// The current location in design points.
    Vec2 getLocation() const { return m_location; }
    /// The location before the last move (equal to the start location before any move).
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    /// The location where the finger went down.
    Vec2 getStartLocation() const { return m_startLocation; }
    /// The last move: current minus previous location.
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    /// Starts the touch at a point: start, previous and current location become it.
    void setTouchInfo(int id, const Vec2& location);
    /// Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

} // namespace eng
