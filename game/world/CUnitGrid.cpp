// The world's nearest-unit grid: filling, sorting into cells.
#include "game/world/CUnitGrid.h"

#include <algorithm>

namespace Verdania {

void CUnitGrid::Clear() {
    mvAdded.clear();
    mvCells.clear();
    mvStart.clear();
    miW = 0;
    miH = 0;
}

void CUnitGrid::Add(CUnitBase* u) {
    if (std::isfinite(u->mfX) && std::isfinite(u->mfY)) {
        mvAdded.push_back({u->mfX, u->mfY, static_cast<int>(mvAdded.size()), u});
    }
}

void CUnitGrid::Build() {
    mvCells.clear();
    mvStart.clear();
    miW = 0;
    miH = 0;
    if (mvAdded.empty()) {
        return;
    }
    float minX = mvAdded[0].mfX;
    float maxX = minX;
    float minY = mvAdded[0].mfY;
    float maxY = minY;
    for (const Entry& e : mvAdded) {
        minX = std::min(minX, e.mfX);
        maxX = std::max(maxX, e.mfX);
        minY = std::min(minY, e.mfY);
        maxY = std::max(maxY, e.mfY);
    }
    // About two units a cell, never cells below 16 points, never more than about 4 cells a unit.
    const double width = std::max(1.0, static_cast<double>(maxX) - minX);
    const double height = std::max(1.0, static_cast<double>(maxY) - minY);
    const double n = static_cast<double>(mvAdded.size());
    double cell = std::max(16.0, std::sqrt(width * height * 2.0 / n));
    while ((width / cell + 1.0) * (height / cell + 1.0) > 4.0 * n + 16.0) {
        cell *= 2.0;
    }
    mfMinX = minX;
    mfMinY = minY;
    mfCell = static_cast<float>(cell);
    miW = static_cast<int>(width / cell) + 1;
    miH = static_cast<int>(height / cell) + 1;
    auto cellOf = [this](const Entry& e) {
        const int cx = std::min(miW - 1, static_cast<int>((static_cast<double>(e.mfX) - mfMinX) / mfCell));
        const int cy = std::min(miH - 1, static_cast<int>((static_cast<double>(e.mfY) - mfMinY) / mfCell));
        return cy * miW + cx;
    };
    // A counting sort: stable, so each cell keeps the order the units were added in.
    mvStart.assign(static_cast<size_t>(miW) * static_cast<size_t>(miH) + 1, 0);
    for (const Entry& e : mvAdded) {
        ++mvStart[static_cast<size_t>(cellOf(e)) + 1];
    }
    for (size_t c = 1; c < mvStart.size(); ++c) {
        mvStart[c] += mvStart[c - 1];
    }
    mvCells.resize(mvAdded.size());
    std::vector<int> next(mvStart.begin(), mvStart.end() - 1);
    for (const Entry& e : mvAdded) {
        mvCells[static_cast<size_t>(next[static_cast<size_t>(cellOf(e))]++)] = e;
    }
}

} // namespace Verdania
