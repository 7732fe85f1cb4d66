// The percussion of the generated music, each hit a short mono signal made from tones and noise.
#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

class Rng;

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Clap, Shaker, Tom, Rim };

class Drums {
public:
    /// One hit of drum at velocity 0..1; rng supplies its noise.
    static Signal hit(Drum drum, float velocity, Rng& rng);
};

} // namespace soundgen
