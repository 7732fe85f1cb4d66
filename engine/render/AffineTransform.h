// A 2x3 affine matrix in design points: how a node's local space lands in its parent, the world or
// on a render target. Shared by the scene graph and every render command.
#pragma once

#include "engine/base/Types.h"

namespace eng {

/// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    /// Applies the transform to a point.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies only the linear part (no translation), for directions and lengths.
    Vec2 applyVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The axis-aligned box around the transformed rectangle.
    Rect applyRect(const Rect& r) const;
    /// This transform applied after `inner`: (this * inner)(p) == this(inner(p)).
    AffineTransform concat(const AffineTransform& inner) const;
    /// The inverse transform; a singular matrix (a zero scale) gives the identity, so conversions
    /// through a collapsed node stay finite instead of producing infinities.
    AffineTransform invert() const;
    /// True when the transform is exactly the identity.
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }

    /// A pure translation.
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    /// A pure scale about the origin.
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// A rotation about the origin by `degrees` clockwise on screen (y up), as nodes rotate.
    static AffineTransform rotationClockwise(float degrees);

    static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

} // namespace eng
