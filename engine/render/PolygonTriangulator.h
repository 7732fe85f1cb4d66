// Cutting filled polygons (loupe pointers, HUD shapes) into triangles for backends that only draw
// triangles (SDL's geometry, WebGL).
#pragma once

#include "engine/base/Types.h"

#include <array>
#include <vector>

namespace eng {

/// Ear clipping for simple polygons, convex or not, in either winding.
class PolygonTriangulator {
public:
    using Triangle = std::array<int, 3>;

    /// Triangles (indices into `points`) that cover the polygon exactly once. Fewer than three points,
    /// or points that enclose no area, give no triangles; an outline that crosses itself still gives
    /// triangles over its points rather than none, so a bad shape shows instead of vanishing.
    static std::vector<Triangle> triangulate(const std::vector<Vec2>& points);
};

} // namespace eng
