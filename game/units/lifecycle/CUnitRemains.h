// What withered plants and corpses share: taking the dead unit's place and the decay into its blue and
// red food.
#pragma once

namespace Verdania {

class CUnitBase;

class CUnitRemains {
public:
    /// Makes `remains` stand for `dead` (nothing for null): kind two = the dead unit's kind, its species
    /// row, place and scale, and its animation state, which the remains own and go on playing from now on.
    static void TakeOver(CUnitBase& remains, CUnitBase* dead);
    /// Releases the species row's blue food, then its red food, around the unit: a single unit of a
    /// colour lies exactly on the spot, several are scattered within ±10.
    static void ReleaseFood(const CUnitBase& remains);
};

} // namespace Verdania
