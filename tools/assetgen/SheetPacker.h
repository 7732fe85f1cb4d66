// Places the frames of one sprite-sheet page: rows of cells, tallest first, with a gap between
// neighbours so that filtering never bleeds one frame into the next.
#pragma once

#include <vector>

namespace assetgen {

struct PackedRect {
    int x, y, w, h;
};

struct Packing {
    std::vector<PackedRect> rects; // in the order of the sizes given
    int width;
    int height; // a multiple of 64
    bool fits;  // false when a frame is wider than the page
};

/// Packs rectangles of the given sizes into rows `width` wide, leaving `gap` pixels between
/// neighbours. The result depends only on the input: equal sizes keep their input order.
Packing packRows(const std::vector<PackedRect>& sizes, int width, int gap);

} // namespace assetgen
