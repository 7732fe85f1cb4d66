// Row packing of sprite-sheet frames.
#include "tools/assetgen/SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

// Lays the rectangles out in rows from the top, tallest first, by sorting a list of indices, so
// each result lands at its input's own place in `rects`.
Packing packRows(const std::vector<PackedRect>& sizes, int width, int gap) {
    Packing p{std::vector<PackedRect>(sizes.size()), width, 0, true};
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first so each row wastes little height; stable so equal cells keep their order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) {
            return sizes[a].h > sizes[b].h;
        }
        return sizes[a].w > sizes[b].w;
    });
    int x = 0, y = 0, rowHeight = 0;
    for (size_t i : order) {
        const PackedRect& s = sizes[i];
        // A frame wider than the page is put at the origin and takes no row space; the others are
        // still placed.
        if (s.w > width) {
            p.fits = false;
            p.rects[i] = {0, 0, s.w, s.h};
            continue;
        }
        // The trailing gap does not count at the right edge: with width 100 and gap 2, two 49-wide
        // cells share a row (51 + 49 = 100).
        if (x > 0 && x + s.w > width) {
            x = 0;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        p.rects[i] = {x, y, s.w, s.h};
        x += s.w + gap;
        rowHeight = std::max(rowHeight, s.h);
    }
    const int used = y + rowHeight;
    // Rounds up to a multiple of 64: 100 becomes 128, and empty input still gets 64.
    p.height = std::max(64, (used + 63) / 64 * 64);
    return p;
}

} // namespace assetgen
