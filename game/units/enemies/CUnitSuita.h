// Richmond (kind 103): the egg crusher, which seeks out the nearest egg within 500 and smashes it.
#pragma once

#include "game/units/enemies/CUnitTeki.h"

#include <vector>

namespace Verdania {

class CUnitSuita : public CUnitTeki {
public:
    CUnitSuita(float x, float y);
    ~CUnitSuita() override;

    /// One tick: the death burst, the scans, wander / seek / crush, movement, facing and the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Takes the nearest egg within 500 every tick (an egg is never kept).
    void FoodScan_TekiSuita();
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
