// Finister (kind 112): the rocket battery that fires a fan of six rockets.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitTaniyon : public CUnitTekiFamily<CUnitTaniyon> {
public:
    CUnitTaniyon(float x, float y);
    ~CUnitTaniyon() override;

    /// One tick: the death burst, the scan, wander / salvo, movement, facing and the picture.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant between 50 and
    /// 500 away.
    void FoodScan_TekiTaniyon();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
