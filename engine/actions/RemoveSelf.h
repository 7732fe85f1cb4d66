// Removes the node from its parent at once: the end of a sequence that fades an effect out.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace eng {

/// Removes the node from its parent (with cleanup by default: its actions and schedules stop).
class RemoveSelf : public ActionInstant {
public:
    /// A new autoreleased removal.
    static RemoveSelf* create(bool cleanup = true);
    /// Removes the node.
    void update(float t) override;

private:
    bool m_cleanup = true;
};

} // namespace eng
