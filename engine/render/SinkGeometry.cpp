// The pixel-space sums the drawing backends share.
#include "engine/render/SinkGeometry.h"

#include "engine/render/PolygonTriangulator.h"
#include "engine/text/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
// Two triangles over four points given as first edge start and end, then second edge start and
// end; they share the diagonal from point 1 to point 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};
} // namespace

// The inner transform runs first, then placement. The negated y scale turns y up into y down: with
// a design height of 320, scaleY 2 and a viewport top of 10, y = 0 lands at 650 and y = 320 at 10.
AffineTransform framePixels(const FrameInfo& frame, const AffineTransform& placement) {
    return placement.concat(
        AffineTransform{frame.scaleX, 0.0f, 0.0f, -frame.scaleY, frame.viewport.origin.x,
                        frame.viewport.origin.y + frame.designSize.height * frame.scaleY});
}

// The determinant turns negative under a mirroring or a y flip, so its sign is dropped before the
// root. Uneven scales give their geometric mean: 2 by 8 gives 4.
float pixelScale(const AffineTransform& t) {
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// Edges are rounded rather than the size, so boxes that share an edge meet without a gap or
// overlap. An edge pair of 0.4 and 1.6 becomes 0 and 2, a width of 2. Reversed edges give size 0,
// not a negative one.
PixelBox roundedBox(const Rect& box) {
    const int x0 = static_cast<int>(std::lround(box.getMinX()));
    const int y0 = static_cast<int>(std::lround(box.getMinY()));
    const int x1 = static_cast<int>(std::lround(box.getMaxX()));
    const int y1 = static_cast<int>(std::lround(box.getMaxY()));
    return PixelBox{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that merely touch share no pixel: spans 0 to 10 and 10 to 20 give x0 = x1 = 10.
    // Returning the default box makes all empty results compare equal.
    if (a.empty() || b.empty() || x1 <= x0 || y1 <= y0) {
        return PixelBox{};
    }
    return PixelBox{x0, y0, x1 - x0, y1 - y0};
}

// Only destRect and the flags are read here, so full must already include the quad's own
// transform.
QuadCorners quadCorners(const QuadCommand& quad, const AffineTransform& full) {
    const Rect& d = quad.destRect;
    // (u, v) are across and down the upright picture; a rotated frame lies turned clockwise in the
    // sheet, where the upright (u, v) sits at (1 - v, u).
    auto corner = [&](float x, float y, float u, float v) {
        // Flips act on the upright picture, so they must come before the turn into sheet axes;
        // afterwards flipX would mirror a rotated frame top to bottom.
        if (quad.flipX) {
            u = 1.0f - u;
        }
        if (quad.flipY) {
            v = 1.0f - v;
        }
        // For a rotated frame the upright top-left (0, 0) shows stored (1, 0), the stored
        // rectangle's top-right; with flipX it shows (1, 1).
        const Vec2 stored = quad.rotated ? Vec2(1.0f - v, u) : Vec2(u, v);
        return QuadCorner{full.apply(Vec2(x, y)), stored};
    };
    // Local y points up, so getMaxY is the top row and pairs with v = 0.
    return QuadCorners{{
        corner(d.getMinX(), d.getMaxY(), 0, 0),
        corner(d.getMaxX(), d.getMaxY(), 1, 0),
        corner(d.getMinX(), d.getMinY(), 0, 1),
        corner(d.getMaxX(), d.getMinY(), 1, 1),
    }};
}

float smallestStretch(const QuadCorners& placed, const Size& texels) {
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones, before the divisions below.
    if (!(texels.width > 0) || !(texels.height > 0)) {
        return 0.0f;
    }
    // Pixels per texel along the stored rectangle's two edges: the columns of the texel-to-pixel map.
    const Vec2 origin = placed.storedAt(0, 0);
    const Vec2 across = (placed.storedAt(1, 0) - origin) / texels.width;
    const Vec2 down = (placed.storedAt(0, 1) - origin) / texels.height;
    // Its smaller singular value: the least a unit step in texels can be stretched to on screen.
    const double ax = across.x;
    const double ay = across.y;
    const double dx = down.x;
    const double dy = down.y;
    // The squared singular values add up to sum and multiply to det squared, so they are the roots
    // of a quadratic and the minus sign picks the smaller. Columns (2, 0) and (0, 0.5) give sum
    // 4.25, det 1, least 0.25 and a result of 0.5. Both clamps to zero keep rounding from putting
    // a negative number under a root.
    const double sum = ax * ax + ay * ay + dx * dx + dy * dy;
    const double det = ax * dy - ay * dx;
    const double least = (sum - std::sqrt(std::max(0.0, sum * sum - 4.0 * det * det))) / 2.0;
    return static_cast<float>(std::sqrt(std::max(0.0, least)));
}

// Exact comparison works because quadCorners stores exactly 0 or 1, and each of the four
// combinations occurs once under any flip or rotation.
Vec2 QuadCorners::storedAt(float s, float t) const {
    for (const QuadCorner& c : corners) {
        if (c.stored.x == s && c.stored.y == t) {
            return c.position;
        }
    }
    return corners[0].position;
}

std::vector<Vec2> clipOutline(const ClipBeginCommand& clip, const AffineTransform& toPixels, int segments) {
    const AffineTransform full = toPixels.concat(clip.transform);
    std::vector<Vec2> outline;
    if (clip.kind == StencilKind::Circle) {
        outline.reserve(static_cast<size_t>(std::max(0, segments)));
        // The start point is not repeated at the end, so users must close the outline themselves.
        // Zero or negative segments give an empty outline.
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            outline.push_back(full.apply(Vec2(clip.center.x + clip.radius * std::cos(angle),
                                              clip.center.y + clip.radius * std::sin(angle))));
        }
    } else {
        // Every kind other than Circle takes this path and uses clip.rect; segments plays no part.
        const Rect& r = clip.rect;
        outline = {full.apply(Vec2(r.getMinX(), r.getMinY())), full.apply(Vec2(r.getMaxX(), r.getMinY())),
                   full.apply(Vec2(r.getMaxX(), r.getMaxY())), full.apply(Vec2(r.getMinX(), r.getMaxY()))};
    }
    return outline;
}

std::vector<int> fanIndices(int points) {
    std::vector<int> indices;
    // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4); fewer than three give nothing.
    for (int i = 1; i + 1 < points; ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    return indices;
}

void strokeOutline(const std::vector<Vec2>& outline, float width, std::vector<Vec2>& points,
                   std::vector<int>& indices) {
    const size_t n = outline.size();
    const float half = width * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % n];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Repeated neighbouring points have no direction, and dividing by their zero length would
        // spoil the quad.
        if (!(length > 0.0f)) {
            continue;
        }
        // (ux, uy) is half the width along the edge and (-uy, ux) the same length across it. An
        // edge from (0, 0) to (10, 0) with width 2 gives (-1, 1), (11, 1), (-1, -1) and (11, -1).
        const float ux = dx / length * half;
        const float uy = dy / length * half;
        // Taken before the pushes, so the indices stay right when points already holds earlier
        // quads.
        const int base = static_cast<int>(points.size());
        points.push_back({a.x - ux - uy, a.y - uy + ux});
        points.push_back({b.x + ux - uy, b.y + uy + ux});
        points.push_back({a.x - ux + uy, a.y - uy - ux});
        points.push_back({b.x + ux + uy, b.y + uy - ux});
        for (int k : kQuadIndices) {
            indices.push_back(base + k);
        }
    }
}

PolygonTriangles polygonTriangles(const PolygonCommand& polygon, const AffineTransform& full) {
    std::vector<Vec2> outline;
    outline.reserve(polygon.points.size());
    for (const Vec2& p : polygon.points) {
        outline.push_back(full.apply(p));
    }
    PolygonTriangles shape;
    // The border has to be built before the fill, which moves outline away.
    if (polygon.borderWidth > 0 && polygon.border.a > 0) {
        const float width = polygon.borderWidth * pixelScale(full);
        strokeOutline(outline, width, shape.border.points, shape.border.indices);
    }
    if (polygon.fill.a > 0) {
        // Triangulated in local points, where the outline has the shape its author gave it.
        for (const PolygonTriangulator::Triangle& t : PolygonTriangulator::triangulate(polygon.points)) {
            // Indices found in local points also fit the pixel outline, since it holds one
            // transformed point per local point in the same order.
            shape.fill.indices.insert(shape.fill.indices.end(), t.begin(), t.end());
        }
        shape.fill.points = std::move(outline);
    }
    return shape;
}

std::string textPictureKey(const std::string& fontFile, int pixelSize, const std::string& line) {
    std::string key = fontFile;
    // The separator keeps neighbouring parts apart: without it, font "a1" at size 2 and font "a"
    // at size 12 would both begin "a12".
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += '\x1f';
    key += line;
    return key;
}

// The layout is computed with m_lineHeight, so that member must stay declared before m_layout in
// the class: members are initialised in declaration order.
TextPlacement::TextPlacement(const TextCommand& text, const FontMetrics& metrics)
    : m_hAlignment(text.hAlignment),
      m_lineHeight(text.lineHeight > 0 ? text.lineHeight
                                       : metrics.defaultLineHeight(text.fontFile, text.fontSize)),
      m_layout(TextLayout::layout(text.text, text.fontFile, text.fontSize, m_lineHeight,
                                  text.dimensions.width, metrics)) {
    m_boxWidth = text.dimensions.width > 0 ? text.dimensions.width : m_layout.size.width;
    const float boxHeight = text.dimensions.height > 0 ? text.dimensions.height : m_layout.size.height;
    const float blockHeight = m_layout.size.height;
    // m_top is the block's top edge, y up from the box's bottom. A box of 100 with a block of 40
    // gives 100 for Top, 70 for Center and 40 for Bottom; without a box height all three agree.
    m_top = boxHeight;
    if (text.vAlignment == TextVAlignment::Center) {
        m_top = (boxHeight + blockHeight) * 0.5f;
    } else if (text.vAlignment == TextVAlignment::Bottom) {
        m_top = blockHeight;
    }
}

Vec2 TextPlacement::lineTopLeft(size_t index, float width, float height) const {
    float x = 0;
    if (m_hAlignment == TextHAlignment::Center) {
        x = (m_boxWidth - width) * 0.5f;
    } else if (m_hAlignment == TextHAlignment::Right) {
        x = m_boxWidth - width;
    }
    const float lineTop = m_top - static_cast<float>(index) * m_lineHeight;
    return Vec2(x, lineTop - (m_lineHeight - height) * 0.5f);
}

} // namespace eng
