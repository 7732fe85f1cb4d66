// Roobix (kind 110): the close-range ground robot that walks up to an animal or plant and strikes it.
#pragma once

#include "game/units/enemies/CUnitTeki.h"

#include <vector>

namespace Verdania {

class CUnitDainichi : public CUnitTeki {
public:
    CUnitDainichi(float x, float y);
    ~CUnitDainichi() override;

    /// One tick: the death burst, the scans, wander / hunt / attack, movement, facing and the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextuureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within
    /// 500; out receives its squared distance (250000 when none was taken).
    void FoodScan_TekiDainichi(float* out);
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
