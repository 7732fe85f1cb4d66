// The Greenroof family of trees (kind 43): plants that, fully grown, drop Rawberry fruit near ground
// machines and pay for each fruit with their own life.
#pragma once

#include "game/units/plants/CUnitPlant.h"

#include <vector>

namespace Verdania {

class CUnitNGK : public CUnitPlant {
public:
    /// A tree of species row `ashu` at (x, y) at scale 0.6, in the world layer (not yet in a list).
    CUnitNGK(int ashu, float x, float y);
    ~CUnitNGK() override;

    /// Keeps a living target; otherwise, on a one-in-100 draw or the first tick, picks the nearest ground
    /// machine within 500 (flying kinds 102 and 113 never count).
    void TekiScan();
    /// Turns toward the target and, at full scale with the target within 500 and in play, may drop a
    /// Rawberry fruit (an egg) at the cost of 10 or 20 life.
    void TekiDetecti();
    /// Fills the class-wide tables; called once per process by the unit factory.
    static void LoadAnimations();

    /// Entry 0 grown tree, 1 seed picture, 2 withering.
    static std::vector<Korvel_Lib::Korvel_SpriteAnimation*> pAnimTables;

protected:
    void Watch() override;
    void DressSeed(CUnitSeed* seed) override;
};

} // namespace Verdania
