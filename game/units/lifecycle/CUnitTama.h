// A projectile: rocket, bomb, nuclear bomb, spit or spore.
#pragma once

#include "game/app/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <vector>

namespace Verdania {

class CUnitTama : public CUnitBase {
public:
    CUnitTama(int type, int anim);
    ~CUnitTama() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
