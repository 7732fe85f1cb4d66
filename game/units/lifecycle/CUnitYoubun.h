// A nutrient (blue food, kind 70, or red food, kind 71) that drifts into a nearby seed or egg.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitYoubun : public CUnitBase {
public:
    CUnitYoubun(bool red, float x, float y);
    ~CUnitYoubun() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
