// What every drawing backend works out the same way before it draws: where the frame lands in pixels,
// where a quad's corners go and which stored texels they show, the outlines of clips and borders, the
// triangles of a filled polygon, the rectangle a scissor clip keeps, and where the lines of a text block
// go. Headless and plain: the backends turn the results into their own calls.
#pragma once

#include "engine/base/Types.h"
#include "engine/render/AffineTransform.h"
#include "engine/render/RenderSink.h"
#include "engine/text/TextLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class FontMetrics;

/// Design points of a frame (y up from the bottom of the design area) to pixels of the output (y down
/// from the top), with the game's frame placed in the output by `placement`.
AffineTransform framePixels(const FrameInfo& frame, const AffineTransform& placement);

/// Pixels per local point of a transform (the square root of how it scales areas).
float pixelScale(const AffineTransform& t);

/// A box of whole pixels, y down.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelBox&) const = default;
};
/// The pixels a box of pixels keeps, its edges rounded to the nearest pixel line.
PixelBox roundedBox(const Rect& box);
/// The pixels both boxes keep; an empty box when they do not meet.
PixelBox intersect(const PixelBox& a, const PixelBox& b);

/// One corner of a quad's picture as drawn: where it lands, and the point of the stored rectangle it
/// shows, as fractions (0 or 1) across and down that rectangle.
struct QuadCorner {
    Vec2 position;
    Vec2 stored;
};
/// The corners of a quad's upright picture (top-left, top-right, bottom-left, bottom-right, as the
/// player sees it before flips) through `full`. A rotated frame lies turned clockwise in its sheet;
/// flips mirror the upright picture inside the destination.
struct QuadCorners {
    std::array<QuadCorner, 4> corners;
    /// Where the stored rectangle's corner (s, t) lands (s across, t down it, each 0 or 1).
    Vec2 storedAt(float s, float t) const;
};
QuadCorners quadCorners(const QuadCommand& quad, const AffineTransform& full);
/// The fewest pixels a step of one texel covers, in any direction, when the stored rectangle of
/// `texels` (its size in texels) is drawn at `placed`: below 1 the picture is shown shrunk somewhere
/// and smaller copies of it sample it better; at 1 or above every texel covers a pixel or more. Zero
/// for a collapsed quad or an empty rectangle.
float smallestStretch(const QuadCorners& placed, const Size& texels);

/// A clip's shape in pixels through `toPixels` (the surface's) and the clip's own transform: a
/// rectangle's four corners, or a circle as `segments` points, in order around it.
std::vector<Vec2> clipOutline(const ClipBeginCommand& clip, const AffineTransform& toPixels, int segments);
/// The triangles of a fan over a convex outline of `points` points (indices, three a triangle).
std::vector<int> fanIndices(int points);
/// Appends a quad along each edge of a closed outline, `width` wide and squared off at the ends so
/// the corners close (indices, three a triangle, into `points`).
void strokeOutline(const std::vector<Vec2>& outline, float width, std::vector<Vec2>& points,
                   std::vector<int>& indices);

/// Triangles to draw in one colour: points in pixels and indices into them, three a triangle.
struct PixelTriangles {
    std::vector<Vec2> points;
    std::vector<int> indices;
};
/// A filled polygon's triangles through `full` (the surface's pixels after the polygon's transform):
/// its fill over the outline and its border along each edge, each empty when it is clear or has no width.
struct PolygonTriangles {
    PixelTriangles fill;
    PixelTriangles border;
};
PolygonTriangles polygonTriangles(const PolygonCommand& polygon, const AffineTransform& full);

/// The key of a line of text drawn as one picture in a font at a pixel size.
std::string textPictureKey(const std::string& fontFile, int pixelSize, const std::string& line);

/// A text command's lines laid out in its box by its alignments, in its local points (y up).
class TextPlacement {
public:
    TextPlacement(const TextCommand& text, const FontMetrics& metrics);
    const TextLayout& layout() const { return m_layout; }
    /// The top-left corner of line `index` when its picture covers `width` x `height` local points:
    /// placed across by the horizontal alignment and centred in its line's height.
    Vec2 lineTopLeft(size_t index, float width, float height) const;

private:
    TextHAlignment m_hAlignment;
    float m_lineHeight = 0;
    float m_boxWidth = 0;
    float m_top = 0;
    TextLayout m_layout;
};

/// Forgets the entries of a picture cache (values with a `lastFrame`) not drawn for more than
/// `frames` frames, handing each to `release` first.
template <class Cache, class Release>
void dropUnusedPictures(Cache& cache, uint64_t frameCount, uint64_t frames, Release release) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frameCount - it->second.lastFrame > frames) {
            release(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
