// Affine matrix composition, inversion and bounding boxes.
#include "engine/render/AffineTransform.h"

#include <algorithm>
#include <numbers>

namespace eng {

// Builds, composes and inverts 2x3 matrices, returning a new value each time. applyRect maps all
// four corners because a turned box can take its extremes from any of them: x 0..2, y 0..1 turned
// 90 degrees clockwise becomes x 0..1, y -2..0.
Rect AffineTransform::applyRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The inner offset passes through this linear part first, so order matters: scale(2,
// 2).concat(translation(3, 0)) has tx 6, the reverse 3.
AffineTransform AffineTransform::concat(const AffineTransform& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        return IDENTITY;
    }
    const float k = 1.0f / det;
    // The offset is negated and taken through the inverted linear part: scale 2 with tx 6 gives a
    // = 0.5, tx = -3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // With y up, a clockwise turn sends +x toward -y.
    return {cs, -sn, sn, cs, 0.0f, 0.0f};
}

} // namespace eng
