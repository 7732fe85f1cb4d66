// The show.
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace eng {

// Builds an autoreleased action whose update turns the target's visibility on, whatever time it is
// given.
Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) {
    m_target->setVisible(true);
}

} // namespace eng
