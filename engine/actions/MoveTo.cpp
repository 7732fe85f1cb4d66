// The move to a point.
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace eng {

// Turns an absolute end point into an offset when the action starts, then leaves the
// frame-by-frame work to the stacking update of MoveBy.
MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return eng::create<MoveTo>(&MoveTo::initWithDuration, duration, position);
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    m_end = position;
    // The zero offset only holds the place until startWithTarget measures the real one.
    return MoveBy::initWithDuration(duration, Vec2());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Starting at (10, 0) with an end of (30, 5) gives an offset of (20, 5).
    m_delta = m_end - target->getPosition();
}

} // namespace eng
