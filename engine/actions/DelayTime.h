// Waits: the pause between the steps of a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

/// Does nothing for `duration` seconds.
class DelayTime : public ActionInterval {
public:
    /// A new autoreleased delay.
    static DelayTime* create(float duration);
};

} // namespace eng
