// The Palm family (kind 41): an attacking plant that eats animals and corpses within reach and fires
// spores at flying machines.
#pragma once

#include "game/units/creatures/CUnitTenFamily.h"

namespace Verdania {

class CUnitNawate : public CUnitTenFamily<CUnitNawate> {
public:
    /// A Palm of species row `ashu` (34-37) at (x, y), at scale 0.6, in the world's scene (the caller
    /// lists it with kind 41).
    CUnitNawate(int ashu, float x, float y);
    ~CUnitNawate() override;

    /// Shows the current animation frame (the Palm's name for the shared frame setting).
    void UpdateSpriteTextuureSet();
    /// Fills the class-wide tables (five slots: sway, volley, bite, seed, withering; advance 1 sways at a
    /// tenth of the tick rate, 2 plays out to the end of the action; no enemy list, the Palm reads only
    /// its food list); called once per process by the unit factory.
    static void LoadAnimations();

protected:
    /// Grows a little every 60 ticks of age.
    void GrowWithAge() override;
    /// On the rhythm of its shot interval, a volley against a machine within 300 that looses one spore
    /// at a flying machine.
    bool ReactToEnemy(float tekiDist, float dt) override;
};

} // namespace Verdania
