// Richmond (kind 103): the egg crusher, which seeks out the nearest egg within 500 and smashes it.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitSuita : public CUnitTekiFamily<CUnitSuita> {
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
};

} // namespace Verdania
