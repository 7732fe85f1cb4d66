// A visual effect: sparks, flashes, debris, smoke and beam pieces.
#pragma once

#include "game/app/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <vector>

namespace Verdania {

class CUnitEffect : public CUnitBase {
public:
    CUnitEffect(int kind, int type);
    ~CUnitEffect() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
