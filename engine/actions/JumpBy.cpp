// The hopping move.
#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return eng::create<JumpBy>(&JumpBy::initWithDuration, duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    m_delta = delta;
    m_height = height;
    m_jumps = std::max(1, jumps);
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t) {
    // Each hop is a parabola 4h*f*(1-f) over its own fraction f of the way; at t = 1 the fraction is 0.
    const float f = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    const float lift = m_height * 4.0f * f * (1.0f - f);
    m_start += m_target->getPosition() - m_previous;
    const Vec2 position = m_start + Vec2(m_delta.x * t, m_delta.y * t + lift);
    m_target->setPosition(position);
    m_previous = position;
}

} // namespace eng
