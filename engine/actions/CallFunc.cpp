// The function call.
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->m_function = std::move(function);
    action->autorelease();
    return action;
}

void CallFunc::update(float) {
    // The action manager holds this action while it steps, so the function outlives its own call
    // even when it stops every action of the node.
    if (m_function) {
        m_function();
    }
}

} // namespace eng
