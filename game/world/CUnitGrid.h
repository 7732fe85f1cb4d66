// A uniform grid over unit positions for the world's nearest-unit searches: filled once per tick from the
// lists a search would walk, it answers with exactly the unit the full walk would pick.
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
    /// Adds u at its position now, after every unit added before it (the earlier wins a tie). A unit
    /// at a position that is not finite is left out: no distance to it is ever below a limit.
    void Add(CUnitBase* u);
    /// Sorts the units added into cells; call after the last Add and before Nearest.
    void Build();
    /// Units added (and kept).
    int GetCount() const { return static_cast<int>(mvAdded.size()); }

    /// The unit whose squared distance from (x, y) (its position minus (x, y), squared and summed in
    /// float) is below `limit` and least, the one added first on equal distance, among those
    /// `accept(unit)` takes; nullptr when there is none. `outD2` (if given) gets the distance, or
    /// `limit` when there is none.
    template <class Accept>
    CUnitBase* Nearest(float x, float y, float limit, Accept&& accept, float* outD2 = nullptr) const;

private:
    struct Entry {
        float mfX;
        float mfY;
        int miRank;
        CUnitBase* mpUnit;
    };
    std::vector<Entry> mvAdded;
    // The entries by cell, each cell in the order added; cell c holds mvCells[mvStart[c]..mvStart[c+1]).
    std::vector<Entry> mvCells;
    std::vector<int> mvStart;
    float mfMinX = 0.0f;
    float mfMinY = 0.0f;
    float mfCell = 1.0f;
    int miW = 0;
    int miH = 0;
};

template <class Accept>
CUnitBase* CUnitGrid::Nearest(float x, float y, float limit, Accept&& accept, float* outD2) const {
    float best = limit;
    int bestRank = std::numeric_limits<int>::max();
    CUnitBase* found = nullptr;
    auto offer = [&](const Entry& e) {
        const float dx = e.mfX - x;
        const float dy = e.mfY - y;
        const float d2 = dx * dx + dy * dy;
        if ((d2 < best || (found != nullptr && d2 == best && e.miRank < bestRank)) && accept(e.mpUnit)) {
            best = d2;
            bestRank = e.miRank;
            found = e.mpUnit;
        }
    };
    if (miW > 0 && std::isfinite(x) && std::isfinite(y)) {
        // The query's cell, possibly outside the grid; doubles keep far-off points from overflowing.
        const double fx = std::floor((static_cast<double>(x) - mfMinX) / mfCell);
        const double fy = std::floor((static_cast<double>(y) - mfMinY) / mfCell);
        const int qx = static_cast<int>(std::fmax(-1e6, std::fmin(1e6, fx)));
        const int qy = static_cast<int>(std::fmax(-1e6, std::fmin(1e6, fy)));
        // Rings nearer the query than the grid's nearest cell hold nothing.
        const int first = std::max({0, qx - (miW - 1), -qx, qy - (miH - 1), -qy});
        for (int r = first;; ++r) {
            const int x0 = qx - r;
            const int x1 = qx + r;
            const int y0 = qy - r;
            const int y1 = qy + r;
            for (int cy = std::max(y0, 0); cy <= std::min(y1, miH - 1); ++cy) {
                const bool edgeRow = cy == y0 || cy == y1;
                for (int cx = std::max(x0, 0); cx <= std::min(x1, miW - 1); ++cx) {
                    if (!edgeRow && cx != x0 && cx != x1) {
                        cx = x1 - 1; // the inside of the ring was searched before
                        continue;
                    }
                    const int c = cy * miW + cx;
                    for (int i = mvStart[static_cast<size_t>(c)]; i < mvStart[static_cast<size_t>(c) + 1];
                         ++i) {
                        offer(mvCells[static_cast<size_t>(i)]);
                    }
                }
            }
            if (x0 <= 0 && y0 <= 0 && x1 >= miW - 1 && y1 >= miH - 1) {
                break;
            }
            // Every unit not yet seen lies at least r cells away along one axis; the margin covers the
            // rounding of the float distances compared above.
            const double reach = static_cast<double>(r) * mfCell;
            const double reach2 = reach * reach;
            if (reach2 > static_cast<double>(best) * 1.0001 + 1.0) {
                break;
            }
        }
    }
    if (outD2 != nullptr) {
        *outD2 = best;
    }
    return found;
}

} // namespace Verdania
