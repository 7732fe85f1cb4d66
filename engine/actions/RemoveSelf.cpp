// The removal of the node itself.
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    // The action manager holds the node and this action until the step returns.
    m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace eng
