// The plain list the world keeps units in, one per kind group: non-owning pointers in insertion order.
#pragma once

#include <cstddef>
#include <vector>

namespace Verdania {

class CUnitBase;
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

    /// Zaps still waiting for a hit test; never below 0. Zeroed when the shared state is initialised.
    static int ZapCount;

private:
    std::vector<CUnitBase*> mvUnits;
};

} // namespace Verdania
