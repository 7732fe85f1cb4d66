// The game's 31 sound effects as small synthesis recipes, under the file names the game plays them by.
#pragma once

#include "tools/soundgen/Signal.h"

#include <vector>

namespace soundgen {

class Rng;

struct Effect {
    const char* file;         // resource path the game asks for
    Signal (*make)(Rng& rng); // renders the effect (mono, levelled, edges shaped)
};

class EffectBank {
public:
    /// Every effect the game names, in the order of its effect table.
    static const std::vector<Effect>& effects();
};

} // namespace soundgen
