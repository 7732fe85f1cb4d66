// Peepo (kind 102): the Peep that hovers about 100 above the field and drops bombs on what is below.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitSuminoe : public CUnitTekiFamily<CUnitSuminoe> {
public:
    CUnitSuminoe(float x, float y);
    ~CUnitSuminoe() override;

    /// One tick: the hover, the death burst, the scan, wander / bomb, movement, shadow and picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within 500.
    void FoodScan_TekiSuminoe();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
