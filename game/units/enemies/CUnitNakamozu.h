// Eblo (kind 111): the mid-range gunner whose volley of four shots deals 120.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitNakamozu : public CUnitTekiFamily<CUnitNakamozu> {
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
};

} // namespace Verdania
