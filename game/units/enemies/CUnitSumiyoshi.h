// Peepix (kind 101): a ground machine that fires rockets.
#pragma once

#include "game/app/Korvel_SpriteAnimation.h"
#include "game/world/CUnitBase.h"

#include <vector>

namespace Verdania {

class CUnitSumiyoshi : public CUnitBase {
public:
    CUnitSumiyoshi(float x, float y);
    ~CUnitSumiyoshi() override;

    void Update(float dt) override;
    void UpdateAnimation(float dt) override;
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// The class's animations by animation index.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
    /// Per animation: non-zero when its playback follows the unit's speed.
    static std::vector<int> mirgAnimHacks;
    /// Kinds the class eats (or hunts), copied into each unit.
    static std::vector<int> mpSharedEatList;
    /// Kinds the class treats as enemies, copied into each unit.
    static std::vector<int> mpSharedTekiList;
};

} // namespace Verdania
