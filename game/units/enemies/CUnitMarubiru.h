// SILOrd (kind 116): the silo boss that rains seven Peeps from its roof or fires one nuclear bomb per attack.
#pragma once

#include "game/units/enemies/CUnitTekiBoss.h"
#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitMarubiru : public CUnitTekiFamily<CUnitMarubiru, CUnitTekiBoss> {
public:
    /// Appears at its fixed spot high in the sky; (x, y) is only its wander point.
    CUnitMarubiru(float x, float y);
    ~CUnitMarubiru() override;

    /// One tick: the death, the drop and landing, the scan, idle / launch, the picture and the shadow.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Advances and shows the picture like every machine, scaled by mfScale.
    void UpdateAnimation(float dt) override;
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within 1500.
    void FoodScan_TekiMarubiru();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
