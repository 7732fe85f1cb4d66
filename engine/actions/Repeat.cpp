// A counted (or endless) repeat.
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

namespace eng {

Repeat* Repeat::create(Action* action, unsigned times) {
    return eng::create<Repeat>(&Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(Action* action, unsigned times) {
    if (action == nullptr) {
        log("Repeat: refused a null action");
        return false;
    }
    action->retain();
    m_inner = action;
    m_times = times;
    m_duration = times == kForever ? 0.0f : action->getDuration() * static_cast<float>(times);
    return true;
}

Repeat::~Repeat() {
    ENG_SAFE_RELEASE_NULL(m_inner);
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_count = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    if (m_innerStarted) {
        m_inner->stop();
        m_innerStarted = false;
    }
    Action::stop();
}

float Repeat::step(float dt) {
    float remaining = dt;
    while (m_count < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        remaining = m_inner->step(remaining);
        if (!m_inner->isDone()) {
            return 0.0f;
        }
        m_inner->stop();
        m_innerStarted = false;
        if (m_times == kForever) {
            // Without time left (or with an inner action that takes none) the next run waits for the
            // next frame; otherwise a zero-length action would spin here for ever.
            if (remaining <= 0.0f || m_inner->getDuration() <= 0.0f) {
                return 0.0f;
            }
        } else {
            ++m_count;
        }
    }
    m_done = true;
    return remaining;
}

} // namespace eng
