// Signed distances to 2D shapes, negative inside, for drawing sprites with antialiased edges.
// Shapes combine with min (union), max (intersection) and max(a, -b) (cut).
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ob::art {

class SignedDistance {
public:
    static float circle(const Vector2& p, const Vector2& center, float radius);
    // An axis-aligned box given by its centre and half size; `radius` rounds its corners.
    static float box(const Vector2& p, const Vector2& center, const Vector2& halfSize, float radius = 0);
    // A stroke from a to b with round ends, `halfWidth` on each side.
    static float segment(const Vector2& p, const Vector2& a, const Vector2& b, float halfWidth);
    // Any simple polygon, corners in either order.
    static float polygon(const Vector2& p, const std::vector<Vector2>& corners);
    static std::vector<Vector2> regularPolygon(const Vector2& center, float radius, int sides,
                                               float degrees = 0);
    // A star of `points` spikes between the outer and inner radii.
    static std::vector<Vector2> star(const Vector2& center, float outer, float inner, int points,
                                     float degrees = 90);
    // A circle's outline, `halfWidth` on each side of the radius.
    static float ring(const Vector2& p, const Vector2& center, float radius, float halfWidth);

    static float unite(float a, float b) { return a < b ? a : b; }
    static float intersect(float a, float b) { return a > b ? a : b; }
    static float cut(float a, float b) { return a > -b ? a : -b; }
    // `p` turned by -degrees about `center`: drawing with it turns the shape by +degrees.
    static Vector2 rotate(const Vector2& p, const Vector2& center, float degrees);
};

} // namespace ob::art
