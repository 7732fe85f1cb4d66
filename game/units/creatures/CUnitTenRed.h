// The Rawberry family (kind 35): berries that eat nothing, earn no forest power and blow themselves up
// against the first machine that comes close enough.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitTenRed : public CUnitTenFamily<CUnitTenRed> {
public:
    /// A Rawberry of species row `ashu` at (x, y), always at life 15 of 30, in the world's scene (the
    /// caller lists it with kind 35).
    CUnitTenRed(int ashu, float x, float y);
    ~CUnitTenRed() override;

    /// Fills the class-wide tables (the Dot layout); called once per process by the unit factory.
    static void LoadAnimations();

protected:
    /// Heads for the machine within reaction range and blows up when it is closer than 16 and still in
    /// play; answers false once the berry is gone.
    bool ReactToEnemy(float tekiDist, float dt) override;

private:
    /// The blast: a burst, the machine hurt by the row's ground power, and the berry gone for good.
    void BlowUp();
};

} // namespace Verdania
