// The stacking move.
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return eng::create<MoveBy>(&MoveBy::initWithDuration, duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    m_delta = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever moved the node since the last frame shifts this move's starting point with it.
    m_start += m_target->getPosition() - m_previous;
    const Vec2 position = m_start + m_delta * t;
    m_target->setPosition(position);
    m_previous = position;
}

} // namespace eng
