// The hide.
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace eng {

// Builds an autoreleased action whose update turns the target's visibility off, whatever time it
// is given.
Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    m_target->setVisible(false);
}

} // namespace eng
