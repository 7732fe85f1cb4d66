// What seeds and eggs share: the start of the wait, the family changes that food brings while it lasts,
// the burst that scatters offspring, and the draw of the exact species when one grows or hatches. Both
// classes call these so the rules live once; what sets them apart (the tables, the pictures, the room
// test) stays in each class.
#pragma once

#include <cstddef>
#include <vector>

namespace Korvel_Lib {
class Korvel_SpriteAnimation;
}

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

    /// How long a seed or egg waits before it grows or hatches, in ticks.
    static constexpr int kWaitTicks = 1000;

    /// Starts a seed or egg (list kind `kindOne`) of species row `ashu` at (x, y): the row's family and
    /// colour, no food, scale 1, an animation state of its own, in the world layer without a picture.
    static void StartWaiting(CUnitBase& unit, int kindOne, int ashu, float x, float y);
    /// Plays animation `entry` of a family table on the unit (nothing when the table is shorter).
    static void PlayAnimation(CUnitBase& unit, const std::vector<Korvel_Lib::Korvel_SpriteAnimation*>& table,
                              int entry);
    /// True once a seed or egg has left the forest floor (x 0..800, y `minY`..560) or has no species
    /// row: it can never grow then.
    static bool OffFloor(const CUnitBase& unit, float minY);
    /// One tick of the wait: for the first kWaitTicks ticks the unit takes the family changes of `table`
    /// (after each one its old picture goes and `redraw` shows the new family), `burst` runs when a
    /// change asked for one, and the unit ages and animates. Answers true once the wait is over.
    template <std::size_t N, typename Redraw, typename OnBurst>
    static bool Wait(CUnitBase& unit, float dt, const FamilyChange (&table)[N], Redraw redraw, OnBurst burst);
    /// The burst of a seed or egg: its sound, the smoke, and `count` offspring made by `make(x, y)`
    /// within `spread` (the place drawn x first, then y, -spread/2 .. spread/2-1 on each).
    template <typename Make> static void Burst(const CUnitBase& unit, int count, int spread, Make make);
    /// True where a seed or egg may grow or hatch: strictly inside x 0..800, y 0..540.
    static bool InGrowingField(const CUnitBase& unit);
    /// The end of a wait that bears fruit: draws the species, unlocks it, makes the grown plant or
    /// hatched animal in the unit's place and lists it in the list of its kind. Answers the new unit.
    static CUnitBase* GrowUp(const CUnitBase& unit);
    /// A new plant or animal of family `kind` (30-35, 40-44) and species row `ashu` at (x, y), not yet in
    /// any list; nullptr for any other kind. What seeds grow and eggs hatch into, and what the unit
    /// factory makes for these kinds.
    static CUnitBase* NewFamilyMember(int kind, int ashu, float x, float y);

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

    /// What opens a burst: its sound and ten puffs of smoke at the unit.
    static void BurstStart(const CUnitBase& unit);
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

#include "game/services/CUtil.h"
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

template <std::size_t N, typename Redraw, typename OnBurst>
bool CUnitGrowthRules::Wait(CUnitBase& unit, float dt, const FamilyChange (&table)[N], Redraw redraw,
                            OnBurst burst) {
    if (unit.miAliveCount > kWaitTicks) {
        return true;
    }
    if (ApplyFamilyChanges(unit, table, N, [&] {
            RemovePicture(unit);
            redraw();
        })) {
        burst();
    }
    unit.UpdateCommon(dt);
    unit.UpdateAnimation(dt);
    return false;
}

template <typename Make>
void CUnitGrowthRules::Burst(const CUnitBase& unit, int count, int spread, Make make) {
    BurstStart(unit);
    CUtil* util = getMyUtil();
    for (int i = 0; i < count; ++i) {
        const float x = unit.mfX + static_cast<float>(util->Rand() % spread - spread / 2);
        const float y = unit.mfY + static_cast<float>(util->Rand() % spread - spread / 2);
        make(x, y);
    }
}

} // namespace Verdania
