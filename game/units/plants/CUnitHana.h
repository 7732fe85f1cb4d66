// The Shrub family of flowering plants (kind 40): the meadow the grazers live on.
#pragma once

#include "game/units/plants/CUnitPlant.h"

#include <vector>

namespace Verdania {

class CUnitHana : public CUnitPlant {
public:
    /// A Shrub of species row `ashu` at (x, y) at scale 0.6, in the world layer (not yet in a list).
    CUnitHana(int ashu, float x, float y);
    ~CUnitHana() override;

    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// Entry 0 grown plant, 1 seed picture, 2 withering.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
