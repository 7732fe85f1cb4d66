// The Oozy family (kind 31): Shrub eaters that spit at machines on the ground while backing away.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitTamatukuri : public CUnitTenFamily<CUnitTamatukuri> {
public:
    /// An Oozy of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 31).
    CUnitTamatukuri(int ashu, float x, float y);
    ~CUnitTamatukuri() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

protected:
    /// Closes in on a machine within reaction range and, on the rhythm of its attack interval, spits
    /// once per action at a machine on the ground.
    bool ReactToEnemy(float tekiDist, float dt) override;
};

} // namespace Verdania
