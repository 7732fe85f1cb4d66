// The Rex family (kind 34): small dinosaurs that hunt every smaller animal, eat corpses and bite
// machines that come within reach.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitGamou : public CUnitTenFamily<CUnitGamou> {
public:
    /// A Rex of species row `ashu` at (x, y) in the world's scene (the caller lists it with kind 34).
    CUnitGamou(int ashu, float x, float y);
    ~CUnitGamou() override;

    /// Fills the class-wide tables (the 15-slot layout); called once per process by the unit factory.
    static void LoadAnimations();

protected:
    /// Searching for food, a Rex shows its walking pictures whatever action it was in.
    void WanderForFood() override;
};

} // namespace Verdania
