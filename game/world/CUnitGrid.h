// A uniform grid over the members of one unit list, for the world's target searches: built from the list
// once per tick, kept current as members move, it answers with exactly the unit a walk of the list in
// order would pick.
#pragma once

#include "game/world/CUnitBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Verdania {

class CUnitGrid {
public:
    /// Empties the grid.
    void Clear();
    /// Fills the grid with `units` at their positions now; a unit's rank is its index (the earlier wins
    /// a tie).
    void Build(const std::vector<CUnitBase*>& units);
    /// Adds u as the next rank. Its position is read afresh at every search until Refresh bins it, so
    /// a unit placed after it joined its list is still found where it stands.
    void Append(CUnitBase* u);
    /// Re-reads the position of the unit of `rank` (0 <= rank < GetCount()) after it may have moved.
    void Refresh(int rank);
    /// Units held.
    int GetCount() const { return static_cast<int>(mvUnits.size()); }
    /// The unit of `rank`.
    CUnitBase* Get(int rank) const { return mvUnits[static_cast<size_t>(rank)]; }

    /// The unit whose squared distance from (x, y) (its position minus (x, y), squared and summed in
    /// float) is below `limit` and least, the one of lowest rank on equal distance, among those
    /// `accept(unit, d2)` takes; nullptr when there is none. `outD2` (if given) gets the distance, or
    /// `limit` when there is none. `accept` must not change any unit.
    template <class Accept>
    CUnitBase* Nearest(float x, float y, float limit, Accept&& accept, float* outD2 = nullptr) const;
    /// Every unit whose squared distance from (x, y) is at most `reachSq` (and perhaps some a little
    /// further), in rank order; `out` is replaced.
    void Near(float x, float y, float reachSq, std::vector<CUnitBase*>& out) const;

    /// What Nearest answers, found by walking `units` in order (the grid's yardstick, and the search
    /// of a list that has no grid).
    template <class Accept>
    static CUnitBase* WalkNearest(const std::vector<CUnitBase*>& units, float x, float y, float limit,
                                  Accept&& accept, float* outD2 = nullptr);

private:
    // 12 bytes: a cell's units lie side by side, so a search reads them in one sweep.
    struct Slot {
        float mfX; // not a number once the unit has moved to another cell
        float mfY;
        int miRank;
    };
    int CellOf(float x, float y) const;
    // Calls offer(rank, x, y) for every loose unit, then for the units of the cells ring by ring around
    // (x, y), each cell's in rank order until offer answers false, while more(ringReachSq) holds for
    // the squared distance every unit not yet offered is known to exceed.
    template <class Offer, class More> void Visit(float x, float y, Offer&& offer, More&& more) const;
    void CheckNear(float x, float y, float reachSq, const std::vector<CUnitBase*>& got) const;
    static void ReportMismatch(const char* search, float x, float y);

    // The units by rank.
    std::vector<CUnitBase*> mvUnits;
    // By rank: the unit's slot, or -1 while it is loose.
    std::vector<int> mvSlotOf;
    // By rank: the cell the unit was filed in, or -1.
    std::vector<int> mvCellOf;
    // The slots by cell: cell c holds mvSlots[mvStart[c]..mvStart[c+1]).
    std::vector<Slot> mvSlots;
    std::vector<int> mvStart;
    // Ranks of the units searched one by one at their positions of the moment: those that joined or
    // crossed into another cell since the grid was built, or stand outside its cells.
    std::vector<int> mvLoose;
    float mfMinX = 0.0f;
    float mfMinY = 0.0f;
    float mfCell = 1.0f;
    double mdInvCell = 1.0;
    int miW = 0;
    int miH = 0;
};

#if !defined(NDEBUG) || defined(VERDANIA_CHECK_UNIT_GRID)
// Test builds check every search against the walk it replaces.
inline constexpr bool kCheckUnitGrid = true;
#else
inline constexpr bool kCheckUnitGrid = false;
#endif

template <class Offer, class More> void CUnitGrid::Visit(float x, float y, Offer&& offer, More&& more) const {
    for (int rank : mvLoose) {
        const CUnitBase* u = mvUnits[static_cast<size_t>(rank)];
        offer(rank, u->mfX, u->mfY);
    }
    if (miW <= 0 || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    // The query's cell, possibly outside the grid; doubles keep far-off points from overflowing.
    const double fx = std::floor((static_cast<double>(x) - mfMinX) * mdInvCell);
    const double fy = std::floor((static_cast<double>(y) - mfMinY) * mdInvCell);
    const int qx = static_cast<int>(std::fmax(-1e6, std::fmin(1e6, fx)));
    const int qy = static_cast<int>(std::fmax(-1e6, std::fmin(1e6, fy)));
    // Rings nearer the query than the grid's nearest cell hold nothing.
    const int first = std::max({0, qx - (miW - 1), -qx, qy - (miH - 1), -qy});
    for (int r = first;; ++r) {
        const int x0 = qx - r;
        const int x1 = qx + r;
        const int y0 = qy - r;
        const int y1 = qy + r;
        const int cx0 = std::max(x0, 0);
        const int cx1 = std::min(x1, miW - 1);
        for (int cy = std::max(y0, 0); cy <= std::min(y1, miH - 1); ++cy) {
            const int row = cy * miW;
            auto sweep = [&](int from, int to) {
                for (int c = row + from; c <= row + to; ++c) {
                    const int end = mvStart[static_cast<size_t>(c) + 1];
                    for (int i = mvStart[static_cast<size_t>(c)]; i < end; ++i) {
                        const Slot& s = mvSlots[static_cast<size_t>(i)];
                        if (!offer(s.miRank, s.mfX, s.mfY)) {
                            break;
                        }
                    }
                }
            };
            if (cy == y0 || cy == y1) {
                if (cx0 <= cx1) {
                    sweep(cx0, cx1);
                }
            } else {
                // The inside of the ring was searched before.
                if (x0 >= 0) {
                    sweep(x0, x0);
                }
                if (x1 <= miW - 1) {
                    sweep(x1, x1);
                }
            }
        }
        if (x0 <= 0 && y0 <= 0 && x1 >= miW - 1 && y1 >= miH - 1) {
            break;
        }
        // Every unit not yet seen lies at least r whole cells away along one axis.
        const double reach = static_cast<double>(r) * mfCell;
        if (!more(reach * reach)) {
            break;
        }
    }
}

template <class Accept>
CUnitBase* CUnitGrid::Nearest(float x, float y, float limit, Accept&& accept, float* outD2) const {
    float best = limit;
    int bestRank = std::numeric_limits<int>::max();
    CUnitBase* found = nullptr;
    auto offer = [&](int rank, float ux, float uy) {
        const float dx = ux - x;
        const float dy = uy - y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best || (found != nullptr && d2 == best && rank < bestRank)) {
            CUnitBase* u = mvUnits[static_cast<size_t>(rank)];
            if (accept(static_cast<const CUnitBase*>(u), d2)) {
                best = d2;
                bestRank = rank;
                found = u;
            }
        }
        // Nothing is nearer than on the spot, and a cell's later units come later in the list: once a
        // unit on the spot is found, the rest of a cell cannot win (units piled on one point).
        return !(found != nullptr && best <= 0.0f && rank >= bestRank);
    };
    // The margin covers the rounding of the float distances compared above.
    Visit(x, y, offer,
          [&best](double ringReachSq) { return ringReachSq <= static_cast<double>(best) * 1.0001 + 1.0; });
    if constexpr (kCheckUnitGrid) {
        float walkD2 = 0.0f;
        if (WalkNearest(mvUnits, x, y, limit, accept, &walkD2) != found ||
            (found != nullptr && walkD2 != best)) {
            ReportMismatch("nearest", x, y);
        }
    }
    if (outD2 != nullptr) {
        *outD2 = best;
    }
    return found;
}

template <class Accept>
CUnitBase* CUnitGrid::WalkNearest(const std::vector<CUnitBase*>& units, float x, float y, float limit,
                                  Accept&& accept, float* outD2) {
    float best = limit;
    CUnitBase* found = nullptr;
    for (CUnitBase* u : units) {
        const float dx = u->mfX - x;
        const float dy = u->mfY - y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best && accept(static_cast<const CUnitBase*>(u), d2)) {
            best = d2;
            found = u;
        }
    }
    if (outD2 != nullptr) {
        *outD2 = best;
    }
    return found;
}

} // namespace Verdania
