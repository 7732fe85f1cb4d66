// The base of actions that happen at once: show, hide, call a function, remove the node.
#pragma once

#include "engine/actions/Action.h"

namespace eng {

/// An action of no duration: its first step applies it and finishes, handing all of dt on.
class ActionInstant : public Action {
public:
    /// Applies the action (update(1)) and finishes; returns dt unused.
    float step(float dt) override;
};

} // namespace eng
