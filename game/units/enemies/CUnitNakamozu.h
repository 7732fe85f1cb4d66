// Eblo (kind 111): the mid-range gunner whose volley of four shots deals 120.
#pragma once

#include "game/units/enemies/CUnitTeki.h"

#include <vector>

namespace Verdania {

class CUnitNakamozu : public CUnitTeki {
public:
    CUnitNakamozu(float x, float y);
    ~CUnitNakamozu() override;

    /// One tick: the death burst, the scans, wander / volley, movement, facing and the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant between 100
    /// and 500 away.
    void FoodScan_TekiNakamozu();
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
