// The Shrub family of flowering plants (kind 40).
#pragma once

#include "game/app/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <vector>

namespace Verdania {

class CUnitHana : public CUnitBase {
public:
    CUnitHana(int ashu, float x, float y);
    ~CUnitHana() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
