// A withered plant: the remains of a plant, which decay into nutrients.
#pragma once

#include "game/world/CUnitBase.h"

namespace Verdania {

class CUnitKare : public CUnitBase {
public:
    explicit CUnitKare(CUnitBase* dead);
    ~CUnitKare() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
