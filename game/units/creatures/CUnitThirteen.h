// The Ellyps family (kind 32): shelled beetles that hunt the small animals, eat corpses and bite
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitThirteen : public CUnitTenFamily<CUnitThirteen> {
public:
    /// An Ellyps of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 32).
    CUnitThirteen(int ashu, float x, float y);
    ~CUnitThirteen() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
