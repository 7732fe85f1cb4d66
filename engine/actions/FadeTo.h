// Fades a node to an opacity over time.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace eng {

/// Changes the node's opacity from its value at start to `opacity` over `duration` seconds, through
/// the node's setOpacity (so a game override sees every step).
class FadeTo : public ActionInterval {
public:
    /// A new autoreleased fade.
    static FadeTo* create(float duration, uint8_t opacity);
    /// Sets duration and end opacity; always succeeds.
    bool initWithDuration(float duration, uint8_t opacity);
    /// Remembers the starting opacity.
    void startWithTarget(Node* target) override;
    /// Blends the opacity, rounded to the nearest step.
    void update(float t) override;

protected:
    uint8_t m_from = 255;
    uint8_t m_to = 255;
};

} // namespace eng
