// The Headram family (kind 33): ram-headed beasts that graze on Orchards and Palms and butt
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitZusi : public CUnitTenFamily<CUnitZusi> {
public:
    /// A Headram of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 33).
    CUnitZusi(int ashu, float x, float y);
    ~CUnitZusi() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();
};

} // namespace Verdania
