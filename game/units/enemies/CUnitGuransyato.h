// Towerton (kind 115): the boss tower that opens its gate and releases three small machines of one kind per
// attack.
#pragma once

#include "game/units/enemies/CUnitTekiBoss.h"
#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitGuransyato : public CUnitTekiFamily<CUnitGuransyato, CUnitTekiBoss> {
public:
    /// Appears at its fixed spot high in the sky; (x, y) is only its wander point.
    CUnitGuransyato(float x, float y);
    ~CUnitGuransyato() override;

    /// One tick: the death, the drop and landing, the scan, idle / release, the picture and the shadow.
    void Update(float dt) override;
    /// Sets the current frame on both sprites.
    void UpdateSpriteTextureSet();
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within 1500.
    void FoodScan_TekiGuransyato();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
