// Filled polygons with a border.
#include "engine/scene/DrawNode.h"

#include "engine/base/Log.h"
#include "engine/render/RenderVisitor.h"

#include <cmath>

namespace eng {

// Stores polygons on request and emits them again each time the node is drawn. drawPolygon checks
// the input and copies it into m_polygons; draw later turns the stored shapes into commands, using
// the opacity the node has at that moment. Drawing removes nothing, so repeated drawPolygon calls
// pile up until clear.
DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->init();
    node->autorelease();
    return node;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    if (points == nullptr || count < 3) {
        log("DrawNode: a polygon needs at least 3 points, got %d; nothing drawn",
            points == nullptr ? 0 : count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
            log("DrawNode: polygon point %d is not a number; nothing drawn", i);
            return;
        }
    }
    Polygon polygon;
    polygon.points.assign(points, points + count);
    polygon.fill = fill;
    // A negative, infinite or not-a-number width becomes 0: the polygon is still kept, whereas a
    // bad point refuses it.
    polygon.borderWidth = std::isfinite(borderWidth) && borderWidth > 0.0f ? borderWidth : 0.0f;
    polygon.border = border;
    m_polygons.push_back(std::move(polygon));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4B& fill, float borderWidth,
                           const Color4B& border) {
    drawPolygon(points.data(), static_cast<int>(points.size()), fill, borderWidth, border);
}

void DrawNode::draw(RenderVisitor& visitor, const AffineTransform& transform) {
    const uint8_t opacity = getDisplayedOpacity();
    const auto fade = [opacity](Color4B c) {
        // The product is worked out as int, so 255 * 255 does not overflow. The division drops the
        // fraction: alpha 128 at opacity 128 gives 16384 / 255 = 64.
        c.a = static_cast<uint8_t>(c.a * opacity / 255);
        return c;
    };
    for (const Polygon& polygon : m_polygons) {
        PolygonCommand command;
        command.points = polygon.points;
        command.transform = transform;
        command.fill = fade(polygon.fill);
        command.borderWidth = polygon.borderWidth;
        command.border = fade(polygon.border);
        visitor.add(getGlobalZOrder(), std::move(command));
    }
}

} // namespace eng
