// Hides a node at once.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Sets the node hidden.
class Hide : public ActionInstant {
public:
    /// A new autoreleased hide.
    static Hide* create();
    /// Hides the node.
    void update(float t) override;
};

} // namespace eng
