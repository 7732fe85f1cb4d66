// Makes a node visible at once.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Sets the node visible.
class Show : public ActionInstant {
public:
    /// A new autoreleased show.
    static Show* create();
    /// Shows the node.
    void update(float t) override;
};

} // namespace eng
