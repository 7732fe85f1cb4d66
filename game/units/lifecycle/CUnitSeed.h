// A seed: waits, takes in food that may change its family, and germinates into the species drawn for it.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitSeed : public CUnitBase {
public:
    CUnitSeed(int ashu, float x, float y);
    ~CUnitSeed() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
