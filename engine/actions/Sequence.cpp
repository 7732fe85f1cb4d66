// Actions one after another, passing leftover time along so a sequence ends on the frame its total
// duration is reached.
#include "engine/actions/Sequence.h"

#include <cstddef>

namespace eng {

// Keeps a retained list of actions and an index to the current one. Each step drives that action
// and, when it finishes, hands its unused time to the next within the same call. The started flag
// pairs every startWithTarget with one stop, whether the action finishes or the sequence is cut
// short.
Sequence* Sequence::createWithVector(const std::vector<Action*>& actions) {
    auto* sequence = new Sequence();
    for (Action* action : actions) {
        if (action != nullptr) {
            action->retain();
            sequence->m_actions.push_back(action);
            sequence->m_duration += action->getDuration();
        }
    }
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    for (Action* action : m_actions) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_index = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    if (m_currentStarted && m_index < m_actions.size()) {
        m_actions[m_index]->stop();
    }
    m_currentStarted = false;
    Action::stop();
}

float Sequence::step(float dt) {
    float remaining = dt;
    while (m_index < m_actions.size()) {
        Action* current = m_actions[m_index];
        if (!m_currentStarted) {
            current->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // If the current action returns 0.02 of a 0.05 s step, the next one starts with 0.02.
        remaining = current->step(remaining);
        if (!current->isDone()) {
            return 0.0f;
        }
        current->stop();
        // Clearing the flag here keeps a later stop() from stopping the finished action a second
        // time.
        m_currentStarted = false;
        ++m_index;
    }
    // An empty sequence gets here on its first step and hands back all of dt.
    m_done = true;
    return remaining;
}

} // namespace eng
