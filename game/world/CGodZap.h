// One god zap: the point the player struck and, once the world has hit-tested it, the unit under it.
// The play field makes them; the world update consumes them.
#pragma once

#include "engine/base/Types.h"

namespace Verdania {

class CUnitBase;

class CGodZap {
public:
    /// Origin = the zap point in world coordinates; the size is informative only.
    eng::Rect mRect;
    /// A unit has been hit.
    bool mbHit = false;
    /// y of the unit hit.
    float mfHitY = 0.0f;
    /// The unit hit (not owned).
    CUnitBase* mpUnit = nullptr;
};

} // namespace Verdania
