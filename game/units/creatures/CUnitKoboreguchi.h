// The Trench family (kind 44): an attacking plant that eats animals and corpses within reach and, when
// a machine comes close, melts everything around it, friend or foe.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitKoboreguchi : public CUnitTenFamily<CUnitKoboreguchi> {
public:
    /// A Trench of species row `ashu` at (x, y), at scale 0.6, drawn beneath the other units (the
    /// caller lists it with kind 44).
    CUnitKoboreguchi(int ashu, float x, float y);
    ~CUnitKoboreguchi() override;

    /// Shows the current animation frame; in debug mode also logs its cell and name.
    void UpdateSpriteTextureSet() override;
    /// Fills the class-wide tables (five slots: idle, melt, bite, seed, withering, all advancing by plain
    /// ticks; the enemy list is every kind a melt hits, each animal family and the machines); called
    /// once per process by the unit factory.
    static void LoadAnimations();

protected:
    /// Starts a melt when a machine comes within its reach (which grows with its size) and, when the
    /// melt strikes, hits every animal and machine inside the melt radius.
    bool ReactToEnemy(float tekiDist, float dt) override;

private:
    /// The strike of a melt: pulls each unit inside the radius 8 inward and hurts it.
    void Melt();
};

} // namespace Verdania
