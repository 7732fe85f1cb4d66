// Calls a function at once: the hook by which a sequence tells the game it reached a step.
#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace eng {

/// Calls the function once each time the action runs.
class CallFunc : public ActionInstant {
public:
    /// A new autoreleased call; an empty function makes a call that does nothing.
    static CallFunc* create(std::function<void()> function);
    /// Calls the function.
    void update(float t) override;

private:
    std::function<void()> m_function;
};

} // namespace eng
