// The plain list the world keeps units in, one per kind group: non-owning pointers in insertion order.
#pragma once

#include "game/world/CUnitGrid.h"

#include <cstddef>
#include <vector>

namespace Verdania {

class CSelectReticule;
class CGodZap;

class CUnitList {
public:
    /// Appends u unless it is null or already a member (amortised constant time, linear duplicate check).
    void Add(CUnitBase* u);
    /// Does nothing: units leave through the off list and the world update's removal sweep.
    void Remove(CUnitBase* u);
    /// Empties the list without touching the units.
    void Destroy();

    /// Members whose `miKindOne` is k.
    int CountKindOne(int k) const;
    /// Members whose `miKindTwo` is k.
    int CountKindTwo(int k) const;
    /// Nulls every member's food, friend and enemy target that points at u.
    void ClearUnitsHaveTarget(CUnitBase* u);
    /// Nulls every member's food, friend and enemy target that points at one of `sorted` (ascending by
    /// address, as std::sort leaves pointers); the targets are compared, never read.
    void ClearTargetsAmong(const std::vector<CUnitBase*>& sorted);
    /// Offers every member inside the reticle's square; the one nearest the square's origin corner
    /// wins, the earlier one on a tie.
    void CheckSelected(CSelectReticule* r);
    /// Steps every member in order: a pending damage flash first, then its own Update(dt).
    void Update(float dt);
    /// Marks every member finished (`miAlive` 0, `mfLife` -1).
    void AllExitFlagOn();
    /// Hit-tests the waiting god zaps against the members (counted down by `ZapCount`).
    void CheckGodZaps(const std::vector<CGodZap*>& zaps);
    /// Does nothing (drawing is the sprites' own).
    void AddQuads() {}
    /// Does nothing.
    void AddQuads_PiP() {}
    /// Does nothing.
    void CullSpriteQuads() {}
    /// Does nothing.
    void UpdateAnimations(float) {}

    /// True when u is a member.
    bool Contains(const CUnitBase* u) const;
    /// Removes u keeping the order of the rest; false when u is not a member.
    bool Erase(const CUnitBase* u);
    /// Removes, in one pass keeping the order of the rest, every member marked `mbLeaving`.
    void EraseLeaving();
    /// Gives spare storage back once it clearly outweighs the members, so memory follows the live units
    /// without a reallocation on every step.
    void CompactStorage();
    /// Storage reserved, in members (for the compaction tests).
    std::size_t GetCapacity() const { return mvUnits.capacity(); }

    /// Number of members.
    int GetCount() const { return static_cast<int>(mvUnits.size()); }
    /// Member i in insertion order (0 <= i < GetCount()).
    CUnitBase* Get(int i) const { return mvUnits[static_cast<std::size_t>(i)]; }

    std::vector<CUnitBase*>::const_iterator begin() const { return mvUnits.begin(); }
    std::vector<CUnitBase*>::const_iterator end() const { return mvUnits.end(); }

    /// The member nearest (x, y) with a squared distance below `limit` that `accept(member, d2)` takes,
    /// the earliest on equal distance: what a walk of the list in order keeping only strictly nearer
    /// members picks. Inside a world step a grid answers, built at the step's first search of this
    /// list; outside one, the walk itself. `outD2` (if given) gets the distance, or `limit`.
    template <class Accept>
    CUnitBase* Nearest(float x, float y, float limit, Accept&& accept, float* outD2 = nullptr) {
        if (const CUnitGrid* grid = Grid()) {
            return grid->Nearest(x, y, limit, accept, outD2);
        }
        return CUnitGrid::WalkNearest(mvUnits, x, y, limit, accept, outD2);
    }
    /// Every member whose squared distance from (x, y) is at most `reachSq` (perhaps some a little
    /// further), in list order, into `out` (replaced). A caller tests each one as its walk would.
    void Near(float x, float y, float reachSq, std::vector<CUnitBase*>& out);
    /// Tells the list's grid that member u was moved by another unit's step (a unit moved by its own
    /// Update needs no word: the list's Update sees to it).
    void Moved(CUnitBase* u);
    /// Opens a world step's searches: from here to EndSearchStep each list answers through a grid
    /// filled from its members at its first search and kept current as they move.
    static void BeginSearchStep();
    /// Closes the step's searches: the lists walk their members again until the next step.
    static void EndSearchStep();

    /// Zaps still waiting for a hit test; never below 0. Zeroed when the shared state is initialised.
    static int ZapCount;

private:
    /// The grid of this step, built if this is its first search; nullptr outside a step.
    const CUnitGrid* Grid();
    /// The grid if a search has built it in this step, else nullptr.
    CUnitGrid* BuiltGrid() { return sbSearchStep && miGridStep == siSearchStep ? &mGrid : nullptr; }
    void DropGrid() { miGridStep = -1; }

    std::vector<CUnitBase*> mvUnits;
    CUnitGrid mGrid;
    int miGridStep = -1;
    static int siSearchStep;
    static bool sbSearchStep;
};

} // namespace Verdania
