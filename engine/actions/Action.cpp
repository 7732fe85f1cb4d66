// The action base: binding to a node.
#include "engine/actions/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_done = false;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::update(float) {}

} // namespace eng
