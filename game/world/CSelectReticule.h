// The touch-selection square of the play field: the rectangle tested against unit positions, the unit
// picked and that unit's distance from the square's centre (the finger).
#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

namespace Verdania {

class CUnitBase;

class CSelectReticule : public eng::Layer {
public:
    /// A new autoreleased reticle, or nullptr.
    static CSelectReticule* create();
    /// The square becomes (0, 0, 64, 64) and the distance -50000.
    bool init() override;
    /// Does nothing.
    void update(float dt) override;

    eng::Rect mRect{0.0f, 0.0f, 64.0f, 64.0f};
    float mfDistance = -50000.0f;
    CUnitBase* mpSelected = nullptr;
};

} // namespace Verdania
