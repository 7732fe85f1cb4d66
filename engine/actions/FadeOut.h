// Fades a node out to transparency.
#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

/// Fades the node from its current opacity to 0 over `duration` seconds.
class FadeOut : public FadeTo {
public:
    /// A new autoreleased fade out.
    static FadeOut* create(float duration);
};

} // namespace eng
