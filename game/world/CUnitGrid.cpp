// The world's target-search grid: filling, keeping up with moving units, the searches of a radius.
#include "game/world/CUnitGrid.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>

namespace Verdania {

void CUnitGrid::Clear() {
    mvUnits.clear();
    mvSlotOf.clear();
    mvCellOf.clear();
    mvSlots.clear();
    mvStart.clear();
    mvLoose.clear();
    miW = 0;
    miH = 0;
}

void CUnitGrid::Build(const std::vector<CUnitBase*>& units) {
    Clear();
    mvUnits = units;
    bool any = false;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    for (const CUnitBase* u : units) {
        if (!std::isfinite(u->mfX) || !std::isfinite(u->mfY)) {
            continue;
        }
        if (!any) {
            minX = maxX = u->mfX;
            minY = maxY = u->mfY;
            any = true;
        }
        minX = std::min(minX, u->mfX);
        maxX = std::max(maxX, u->mfX);
        minY = std::min(minY, u->mfY);
        maxY = std::max(maxY, u->mfY);
    }
    if (any) {
        // About two units a cell, never cells below 16 points, never more than about 4 cells a unit.
        const double width = std::max(1.0, static_cast<double>(maxX) - minX);
        const double height = std::max(1.0, static_cast<double>(maxY) - minY);
        const double n = static_cast<double>(units.size());
        double cell = std::max(16.0, std::sqrt(width * height * 2.0 / n));
        while ((width / cell + 1.0) * (height / cell + 1.0) > 4.0 * n + 16.0) {
            cell *= 2.0;
        }
        mfMinX = minX;
        mfMinY = minY;
        mfCell = static_cast<float>(cell);
        mdInvCell = 1.0 / static_cast<double>(mfCell);
        miW = static_cast<int>(width / cell) + 1;
        miH = static_cast<int>(height / cell) + 1;
    }
    // A counting sort by cell; a unit outside every cell (a position that is not finite) stays loose.
    mvCellOf.resize(units.size());
    mvStart.assign(static_cast<size_t>(miW) * static_cast<size_t>(miH) + 1, 0);
    for (size_t rank = 0; rank < units.size(); ++rank) {
        const int cell = CellOf(units[rank]->mfX, units[rank]->mfY);
        mvCellOf[rank] = cell;
        if (cell >= 0) {
            ++mvStart[static_cast<size_t>(cell) + 1];
        } else {
            mvLoose.push_back(static_cast<int>(rank));
        }
    }
    for (size_t c = 1; c < mvStart.size(); ++c) {
        mvStart[c] += mvStart[c - 1];
    }
    mvSlots.resize(static_cast<size_t>(mvStart.back()));
    mvSlotOf.assign(units.size(), -1);
    thread_local std::vector<int> next;
    next.assign(mvStart.begin(), mvStart.end() - 1);
    for (size_t rank = 0; rank < units.size(); ++rank) {
        const int cell = mvCellOf[rank];
        if (cell >= 0) {
            const int slot = next[static_cast<size_t>(cell)]++;
            mvSlots[static_cast<size_t>(slot)] = {units[rank]->mfX, units[rank]->mfY, static_cast<int>(rank)};
            mvSlotOf[rank] = slot;
        }
    }
}

void CUnitGrid::Append(CUnitBase* u) {
    mvLoose.push_back(static_cast<int>(mvUnits.size()));
    mvUnits.push_back(u);
    mvSlotOf.push_back(-1);
    mvCellOf.push_back(-1);
}

void CUnitGrid::Refresh(int rank) {
    const int slot = mvSlotOf[static_cast<size_t>(rank)];
    if (slot < 0) {
        return; // loose: always read where it stands
    }
    Slot& s = mvSlots[static_cast<size_t>(slot)];
    const CUnitBase* u = mvUnits[static_cast<size_t>(rank)];
    if (u->mfX == s.mfX && u->mfY == s.mfY) {
        return;
    }
    if (CellOf(u->mfX, u->mfY) == mvCellOf[static_cast<size_t>(rank)]) {
        s.mfX = u->mfX;
        s.mfY = u->mfY;
        return;
    }
    // Into another cell: the old slot is never nearer than anything again, and the unit is searched
    // one by one until the next tick's grid.
    s.mfX = std::numeric_limits<float>::quiet_NaN();
    mvSlotOf[static_cast<size_t>(rank)] = -1;
    mvLoose.push_back(rank);
}

int CUnitGrid::CellOf(float x, float y) const {
    // Every unit is filed at every tick's first search: a multiply, not a divide. A unit within a
    // rounding of a cell's edge may be filed on either side of it, which the searches' margin covers.
    // Outside the cells, not a number or an empty grid: loose (each comparison below fails).
    const double fx = (static_cast<double>(x) - mfMinX) * mdInvCell;
    const double fy = (static_cast<double>(y) - mfMinY) * mdInvCell;
    if (!(fx >= 0.0 && fy >= 0.0 && fx < miW && fy < miH)) {
        return -1;
    }
    return static_cast<int>(fy) * miW + static_cast<int>(fx);
}

void CUnitGrid::Near(float x, float y, float reachSq, std::vector<CUnitBase*>& out) const {
    out.clear();
    thread_local std::vector<int> ranks;
    ranks.clear();
    Visit(
        x, y,
        [&](int rank, float ux, float uy) {
            const float dx = ux - x;
            const float dy = uy - y;
            if (dx * dx + dy * dy <= reachSq) {
                ranks.push_back(rank);
            }
            return true;
        },
        [reachSq](double ringReachSq) { return ringReachSq <= static_cast<double>(reachSq) * 1.0001 + 1.0; });
    std::sort(ranks.begin(), ranks.end());
    for (int rank : ranks) {
        out.push_back(mvUnits[static_cast<size_t>(rank)]);
    }
    if constexpr (kCheckUnitGrid) {
        CheckNear(x, y, reachSq, out);
    }
}

void CUnitGrid::CheckNear(float x, float y, float reachSq, const std::vector<CUnitBase*>& got) const {
    std::vector<CUnitBase*> walked;
    for (CUnitBase* u : mvUnits) {
        const float dx = u->mfX - x;
        const float dy = u->mfY - y;
        if (dx * dx + dy * dy <= reachSq) {
            walked.push_back(u);
        }
    }
    if (walked != got) {
        ReportMismatch("radius", x, y);
    }
}

void CUnitGrid::ReportMismatch(const char* search, float x, float y) {
    // A unit moved without the grid hearing of it: every answer after this one may differ from the
    // walk's, so the state hash would too. Stop where it first shows.
    eng::log("unit grid: the %s search at %f,%f answers otherwise than the walk of its list", search, x, y);
    std::abort();
}

} // namespace Verdania
