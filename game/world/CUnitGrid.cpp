// The world's target-search grid: filling, keeping up with moving units, the searches of a radius.
#include "game/world/CUnitGrid.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>

namespace Verdania {

void CUnitGrid::Clear() {
    mvEntries.clear();
    mvHeads.clear();
    miW = 0;
    miH = 0;
}

void CUnitGrid::Build(const std::vector<CUnitBase*>& units) {
    Clear();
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
        miW = static_cast<int>(width / cell) + 1;
        miH = static_cast<int>(height / cell) + 1;
    }
    mvHeads.assign(static_cast<size_t>(miW) * static_cast<size_t>(miH) + 1, -1);
    mvEntries.reserve(units.size());
    // Linked back to front, so each chain runs in rank order.
    for (CUnitBase* u : units) {
        mvEntries.push_back({u->mfX, u->mfY, kLoose, -1, -1, u});
    }
    for (int rank = static_cast<int>(mvEntries.size()) - 1; rank >= 0; --rank) {
        const Entry& e = mvEntries[static_cast<size_t>(rank)];
        Link(rank, CellOf(e.mfX, e.mfY));
    }
}

void CUnitGrid::Append(CUnitBase* u) {
    if (mvHeads.empty()) {
        mvHeads.assign(1, -1);
    }
    mvEntries.push_back({u->mfX, u->mfY, kLoose, -1, -1, u});
    Link(static_cast<int>(mvEntries.size()) - 1, kLoose);
}

void CUnitGrid::Refresh(int rank) {
    Entry& e = mvEntries[static_cast<size_t>(rank)];
    const float x = e.mpUnit->mfX;
    const float y = e.mpUnit->mfY;
    if (x == e.mfX && y == e.mfY && e.miCell != kLoose) {
        return;
    }
    e.mfX = x;
    e.mfY = y;
    const int cell = CellOf(x, y);
    if (cell != e.miCell) {
        Unlink(rank);
        Link(rank, cell);
    }
}

int CUnitGrid::CellOf(float x, float y) const {
    if (miW <= 0 || !std::isfinite(x) || !std::isfinite(y)) {
        return kLoose;
    }
    const double fx = std::floor((static_cast<double>(x) - mfMinX) / mfCell);
    const double fy = std::floor((static_cast<double>(y) - mfMinY) / mfCell);
    // A unit that has left the grid's field is searched on every query until the next tick's grid.
    if (fx < 0.0 || fy < 0.0 || fx >= miW || fy >= miH) {
        return kLoose;
    }
    return static_cast<int>(fy) * miW + static_cast<int>(fx);
}

void CUnitGrid::Link(int rank, int cell) {
    Entry& e = mvEntries[static_cast<size_t>(rank)];
    int& head = mvHeads[cell == kLoose ? mvHeads.size() - 1 : static_cast<size_t>(cell)];
    e.miCell = cell;
    e.miPrev = -1;
    e.miNext = head;
    if (head >= 0) {
        mvEntries[static_cast<size_t>(head)].miPrev = rank;
    }
    head = rank;
}

void CUnitGrid::Unlink(int rank) {
    Entry& e = mvEntries[static_cast<size_t>(rank)];
    if (e.miPrev >= 0) {
        mvEntries[static_cast<size_t>(e.miPrev)].miNext = e.miNext;
    } else {
        mvHeads[e.miCell == kLoose ? mvHeads.size() - 1 : static_cast<size_t>(e.miCell)] = e.miNext;
    }
    if (e.miNext >= 0) {
        mvEntries[static_cast<size_t>(e.miNext)].miPrev = e.miPrev;
    }
    e.miNext = -1;
    e.miPrev = -1;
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
        },
        [reachSq](double ringReachSq) { return ringReachSq <= static_cast<double>(reachSq) * 1.0001 + 1.0; });
    std::sort(ranks.begin(), ranks.end());
    for (int rank : ranks) {
        out.push_back(mvEntries[static_cast<size_t>(rank)].mpUnit);
    }
    if constexpr (kCheckUnitGrid) {
        CheckNear(x, y, reachSq, out);
    }
}

void CUnitGrid::CheckNear(float x, float y, float reachSq, const std::vector<CUnitBase*>& got) const {
    std::vector<CUnitBase*> walked;
    for (const Entry& e : mvEntries) {
        const float dx = e.mpUnit->mfX - x;
        const float dy = e.mpUnit->mfY - y;
        if (dx * dx + dy * dy <= reachSq) {
            walked.push_back(e.mpUnit);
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
