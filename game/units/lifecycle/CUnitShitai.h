// A corpse: the remains of an animal, which decay into nutrients or are eaten.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitShitai : public CUnitBase {
public:
    explicit CUnitShitai(CUnitBase* dead);
    ~CUnitShitai() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
