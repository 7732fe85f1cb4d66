// Fades a node in to full opacity.
#pragma once

#include "engine/actions/FadeTo.h"

namespace eng {

/// Fades the node from its current opacity to 255 over `duration` seconds.
class FadeIn : public FadeTo {
public:
    /// A new autoreleased fade in.
    static FadeIn* create(float duration);
};

} // namespace eng
