// U.F.Ahh! (kind 113): the flying saucer that bobs 150 above the field and bombs what it passes over.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitTondabayashi : public CUnitTekiFamily<CUnitTondabayashi> {
public:
    CUnitTondabayashi(float x, float y);
    ~CUnitTondabayashi() override;

    /// One tick: the height, the death burst, the scan, wander / bombing run, movement, shadow and picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within 500.
    void FoodScan_TekiTondabayashi();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
