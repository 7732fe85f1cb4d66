// What withered plants and corpses share: taking the dead unit's place, showing the picture, being
// listed in the dead unit's stead, and the decay into its blue and red food.
#pragma once

namespace Verdania {

class CUnitBase;
class CUnitList;

class CUnitRemains {
public:
    /// Makes `remains` stand for `dead` (nothing for null): kind two = the dead unit's kind, its species
    /// row, place and scale, and its animation state, which the remains own and go on playing from now on.
    static void TakeOver(CUnitBase& remains, CUnitBase* dead);
    /// Puts the remains in the world layer with the picture of `frameName` (an empty picture when it is
    /// null or missing) at their place and scale, at depth `zOrder`.
    static void ShowPicture(CUnitBase& remains, const char* frameName, int zOrder);
    /// Lists the remains in `list` (when there is one) and retires the dead unit (when there is one).
    static void Replace(CUnitBase& remains, CUnitList* list, CUnitBase* dead);
    /// One tick of remains: they age and animate for 300 ticks, then decay into food and leave.
    static void Step(CUnitBase& remains, float dt);
    /// Releases the species row's blue food, then its red food, around the unit: a single unit of a
    /// colour lies exactly on the spot, several are scattered within ±10.
    static void ReleaseFood(const CUnitBase& remains);
};

} // namespace Verdania
