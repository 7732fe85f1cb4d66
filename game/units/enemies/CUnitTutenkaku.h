// AwfulTower (kind 114): the boss tower that sweeps a burning beam over the ground and, after its first
// minute, leaps about the field.
#pragma once

#include "game/units/enemies/CUnitTekiBoss.h"
#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitTutenkaku : public CUnitTekiFamily<CUnitTutenkaku, CUnitTekiBoss> {
public:
    /// Appears at its fixed spot high in the sky; (x, y) is only its wander point.
    CUnitTutenkaku(float x, float y);
    ~CUnitTutenkaku() override;

    /// One tick: the death, the leap, flight and landing, the scan, idle / beam, the picture and the shadow.
    void Update(float dt) override;
    /// Keeps a living victim, else (and now and then anyway) takes the nearest animal or plant within 500.
    void FoodScan_TekiTutenkaku();
    /// One tick of the beam: the aim spirals in on a living victim, and every animal and plant within 20
    /// of the aim point burns for 2 per tick.
    void Beam(float dt);
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
