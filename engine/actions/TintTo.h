// Tints a node to a colour over time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace eng {

/// Changes the node's colour from its value at start to `color` over `duration` seconds.
class TintTo : public ActionInterval {
public:
    /// A new autoreleased tint.
    static TintTo* create(float duration, const Color3B& color);
    /// A new autoreleased tint from three channels.
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, {r, g, b});
    }
    /// Sets duration and end colour; always succeeds.
    bool initWithDuration(float duration, const Color3B& color);
    /// Remembers the starting colour.
    void startWithTarget(Node* target) override;
    /// Blends each channel, rounded.
    void update(float t) override;

private:
    Color3B m_from;
    Color3B m_to;
};

} // namespace eng
