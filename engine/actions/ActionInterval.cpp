// Frame-exact progress of timed actions.
#include "engine/actions/ActionInterval.h"

#include "engine/actions/FrameTime.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    m_duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0.0;
}

float ActionInterval::step(float dt) {
    m_elapsed += dt;
    // Tested before the division below, so a zero duration finishes here and is never a divisor.
    if (hasReached(m_elapsed, m_duration)) {
        m_done = true;
        update(1.0f);
        // With a duration of 0.5, reaching 0.53 returns about 0.03; the clamp keeps the leftover
        // from going negative.
        return static_cast<float>(std::max(0.0, m_elapsed - m_duration));
    }
    update(static_cast<float>(m_elapsed / m_duration));
    return 0.0f;
}

} // namespace eng
