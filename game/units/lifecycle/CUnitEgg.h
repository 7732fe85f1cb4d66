// An egg: waits, takes in food that may change its family, and hatches into the species drawn for it.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitEgg : public CUnitBase {
public:
    CUnitEgg(int ashu, float x, float y);
    ~CUnitEgg() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
