// What the three bosses share on top of the machine skeleton: the drop from the sky onto a fixed spot,
// the landing with its dust, the wide victim scan, the start of an attack, and the death that takes
// every machine on the field with it.
#pragma once

#include "game/units/enemies/CUnitTeki.h"

namespace Verdania {

class CUnitTekiBoss : public CUnitTeki {
public:
    ~CUnitTekiBoss() override;

    /// Highest y the boss may stand or fly at (its lowest is 0).
    float mfMaxY;

protected:
    /// The boss of class c always appears at (spawnX, spawnY) 500 up, whatever (x, y) says; (x, y)
    /// only becomes its wander point. Its shadow is created with it.
    CUnitTekiBoss(const TekiClass& c, float x, float y, float spawnX, float spawnY, float maxY);

    /// Sound 3, 30 pieces of debris at (x, burstY), the shadow gone, every listed machine marked
    /// finished, and the boss ends.
    void BossDeath(float burstY);
    /// One tick of flight under gravity inside the bounds; touching the ground stops it, raising 40
    /// dust clouds at y + dustNearDY and y + dustFarDY, 50 left and right, when it came down fast.
    void FlyAndLand(float dt, float dustNearDY, float dustFarDY);
    /// True (and state 2, facing the victim) when an idle boss standing on the ground starts an attack
    /// on its living animal or plant victim, a chance of one in 200 per tick.
    bool StartAttack();
    /// Sends out a machine just built at (0, 0): fresh (alive, scale 1, state 0, no food, age 0), at
    /// (x, y) and height z facing angle 0, joining the enemy list at the end of the step.
    static void Release(CUnitTeki* machine, float x, float y, float z);
    /// The end of every boss tick: headings wrapped, (no) walking, clocks, picture, and the shadow at
    /// (x, y + shadowDY).
    void FinishTick(float dt, float shadowDY);
};

} // namespace Verdania
