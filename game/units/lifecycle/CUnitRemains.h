// What withered plants and corpses share: the decay into the species' blue and red food.
#pragma once

namespace Verdania {

class CUnitBase;

class CUnitRemains {
public:
    /// Releases the species row's blue food, then its red food, around the unit: a single unit of a
    /// colour lies exactly on the spot, several are scattered within ±10.
    static void ReleaseFood(const CUnitBase& remains);
};

} // namespace Verdania
