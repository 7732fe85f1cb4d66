// Roobix (kind 110): the close-range ground robot that walks up to an animal or plant and strikes it.
#pragma once

#include "game/units/enemies/CUnitTekiFamily.h"

namespace Verdania {

class CUnitDainichi : public CUnitTekiFamily<CUnitDainichi> {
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
};

} // namespace Verdania
