// Peepix (kind 101): the Peep with a rocket launcher, firing on victims between 40 and 300 away.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitSumiyoshi : public CUnitTekiFamily<CUnitSumiyoshi> {
public:
    CUnitSumiyoshi(float x, float y);
    ~CUnitSumiyoshi() override;

    /// One tick: the death burst, the scans, wander / fire, movement, facing and the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant between
    /// 50 and 500 away.
    void FoodScan_TekiSumiyoshi();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
