// A node that draws filled polygons with a border, such as the loupe's pointer triangle; its shapes
// stay until cleared.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace eng {

/// Keeps a list of polygons in local points and draws them in the order they were added. Colours
/// are 0–255 per channel; the node's displayed opacity scales their alpha.
class DrawNode : public Node {
public:
    /// A new autoreleased draw node with no shapes.
    static DrawNode* create();

    /// Adds a polygon (at least three points, all finite) filled with `fill` and outlined
    /// `borderWidth` points wide in `border`. Bad input adds nothing and logs one line.
    void drawPolygon(const Vec2* points, int count, const Color4B& fill, float borderWidth,
                     const Color4B& border);
    /// As above from a vector of points.
    void drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                     const Color4B& border);
    /// Removes every shape.
    void clear() { m_polygons.clear(); }
    /// Number of shapes kept.
    size_t getPolygonCount() const { return m_polygons.size(); }

    /// Emits one polygon command per shape.
    void draw(RenderVisitor& visitor, const AffineTransform& transform) override;

private:
    struct Polygon {
        std::vector<Vec2> points;
        Color4B fill;
        float borderWidth;
        Color4B border;
    };
    std::vector<Polygon> m_polygons;
};

} // namespace eng
