// Ear clipping.
#include "engine/render/PolygonTriangulator.h"

#include <cmath>

namespace eng {

namespace {
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    // Counter-clockwise a, b, c: inside or on an edge is on the left of all three edges.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
} // namespace

std::vector<PolygonTriangulator::Triangle> PolygonTriangulator::triangulate(const std::vector<Vec2>& points) {
    std::vector<Triangle> triangles;
    const int n = static_cast<int>(points.size());
    if (n < 3) {
        return triangles;
    }
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = points[static_cast<size_t>(i)];
        const Vec2& q = points[static_cast<size_t>((i + 1) % n)];
        twiceArea += p.x * q.y - q.x * p.y;
    }
    if (!(std::fabs(twiceArea) > 0.0f)) {
        return triangles;
    }
    // Work counter-clockwise whatever the given winding.
    std::vector<int> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ring[static_cast<size_t>(i)] = twiceArea > 0 ? i : n - 1 - i;
    }
    auto at = [&](int k) -> const Vec2& { return points[static_cast<size_t>(ring[static_cast<size_t>(k)])]; };

    while (ring.size() > 3) {
        const int m = static_cast<int>(ring.size());
        int ear = -1;
        for (int k = 0; k < m && ear < 0; ++k) {
            const int prev = (k + m - 1) % m;
            const int next = (k + 1) % m;
            if (cross(at(prev), at(k), at(next)) <= 0) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                if (j != prev && j != k && j != next && insideTriangle(at(j), at(prev), at(k), at(next))) {
                    empty = false;
                }
            }
            if (empty) {
                ear = k;
            }
        }
        if (ear < 0) {
            // No ear: the outline crosses itself or has only flat corners left. A fan over what is
            // left keeps the loop finite and still covers the points.
            for (int k = 1; k + 1 < m; ++k) {
                triangles.push_back(
                    {ring[0], ring[static_cast<size_t>(k)], ring[static_cast<size_t>(k + 1)]});
            }
            return triangles;
        }
        const int prev = (ear + m - 1) % m;
        const int next = (ear + 1) % m;
        triangles.push_back({ring[static_cast<size_t>(prev)], ring[static_cast<size_t>(ear)],
                             ring[static_cast<size_t>(next)]});
        ring.erase(ring.begin() + ear);
    }
    triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

} // namespace eng
