// The Orchard family of flowering plants (kind 42): Headram food and the step toward the trees.
#pragma once

#include "game/units/plants/CUnitPlant.h"

#include <vector>

namespace Verdania {

class CUnitKonohana : public CUnitPlant {
public:
    /// An Orchard of species row `ashu` at (x, y) at scale 0.6, in the world layer (not yet in a list).
    CUnitKonohana(int ashu, float x, float y);
    ~CUnitKonohana() override;

    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// Entry 0 grown plant, 1 seed picture, 2 withering.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;
};

} // namespace Verdania
