// The Orchard family of flowering plants (kind 42).
#pragma once

#include "game/app/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <vector>

namespace Verdania {

class CUnitKonohana : public CUnitBase {
public:
    CUnitKonohana(int ashu, float x, float y);
    ~CUnitKonohana() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
