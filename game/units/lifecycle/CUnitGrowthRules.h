// What seeds and eggs share: the draw of the exact species at germination or hatching, the family
// changes that food brings, and the smoke of a burst. Both classes call these so the rules live once.
#pragma once

#include <cstddef>

namespace Verdania {

class CUnitBase;

class CUnitGrowthRules {
public:
    /// One row of a family-change table: a unit of family `miFrom` holding at least `miNeed` food of the
    /// colour (`mbBlue`) becomes family `miTo` of species row `miToAshu`; `mbResetBoth` clears both
    /// counts (else only the colour that was used); `mbBurst` scatters offspring after the tests.
    struct FamilyChange {
        int miFrom;
        bool mbBlue;
        int miNeed;
        int miTo;
        int miToAshu;
        bool mbResetBoth;
        bool mbBurst;
    };

    /// The species row a seed or egg of row `ashu` grows into: the last variant whose parent is `ashu`,
    /// whose time of day, weekday and forest-power conditions hold and whose chance is drawn; else `ashu`.
    /// A variant with chance 0 (or less) is never drawn and costs no random number.
    static int ChooseSpecies(int ashu);

    /// Applies the table rows in order, each on the food counts the earlier ones left, every row asking
    /// for the family the unit had when the tick began: so a young Shrub seed (or Dot egg) fed both
    /// colours at once takes both of its first two changes in one tick. `onChange` runs after every
    /// change (to show the new family). Answers true when a change asked for a burst.
    template <typename OnChange>
    static bool ApplyFamilyChanges(CUnitBase& unit, const FamilyChange* table, std::size_t rows, OnChange onChange);

    /// The ten puffs of smoke of a seed or egg burst at (x, y).
    static void BurstSmoke(float x, float y);
    /// Gives the unit the picture of a frame (an empty picture when the frame is missing, which the cache
    /// has logged) at its place and scale, lying on the forest floor (depth 2 of the world layer).
    static void ShowFloorPicture(CUnitBase& unit, const char* frameName);
    /// Takes the unit's picture out of the world layer.
    static void RemovePicture(CUnitBase& unit);
    /// Lists a newly grown plant or hatched animal in the list of its kind.
    static void JoinKindList(CUnitBase* unit);

    /// The word every frame name of a family starts with ("ten" for kind 30 ... "koboreguchi" for 44),
    /// or nullptr for a kind that is no plant or animal family.
    static const char* FamilyWord(int kind);
    /// What follows the sheet number in the frame names of a family: "a" for the animal families drawn on
    /// the larger sheets, "" for Dots, Rawberries and the plants.
    static const char* SheetInfix(int kind) { return (kind >= 31 && kind <= 34) ? "a" : ""; }

    /// True for a species row the table has (0..49).
    static bool IsSpeciesRow(int ashu) { return ashu >= 0 && ashu < 50; }
};

} // namespace Verdania

#include "game/world/CUnitBase.h"

namespace Verdania {

template <typename OnChange>
bool CUnitGrowthRules::ApplyFamilyChanges(CUnitBase& unit, const FamilyChange* table, std::size_t rows,
                                          OnChange onChange) {
    bool burst = false;
    const int startFamily = unit.miKindTwo;
    for (std::size_t i = 0; i < rows; ++i) {
        const FamilyChange& change = table[i];
        const int held = change.mbBlue ? unit.miBlueFood : unit.miRedFood;
        if (startFamily != change.miFrom || held < change.miNeed) {
            continue;
        }
        unit.miKindTwo = change.miTo;
        unit.miAshu = change.miToAshu;
        if (change.mbResetBoth || change.mbBlue) {
            unit.miBlueFood = 0;
        }
        if (change.mbResetBoth || !change.mbBlue) {
            unit.miRedFood = 0;
        }
        burst = burst || change.mbBurst;
        onChange();
    }
    return burst;
}

} // namespace Verdania
