// The scale by given factors.
#include "engine/actions/ScaleBy.h"

namespace eng {

// Stores two factors and turns them into end scales once the starting scale is known; ScaleTo does
// the blending.
ScaleBy* ScaleBy::create(float duration, float by) {
    return create(duration, by, by);
}

ScaleBy* ScaleBy::create(float duration, float byX, float byY) {
    auto* action = new ScaleBy();
    // These end factors are placeholders that startWithTarget overwrites.
    action->initWithDuration(duration, 1.0f, 1.0f);
    action->m_byX = byX;
    action->m_byY = byY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The base call must come first, as it reads the start scale: 2 with a factor of 1.5 ends at
    // 3.
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

} // namespace eng
