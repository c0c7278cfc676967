// Exact distances where they are cheap (circles, boxes, strokes, polygons); everything a sprite
// needs is built from these.
#include "art/SignedDistance.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

float SignedDistance::circle(const Vector2& p, const Vector2& center, float radius) {
    return glm::length(p - center) - radius;
}

float SignedDistance::box(const Vector2& p, const Vector2& center, const Vector2& halfSize, float radius) {
    // The core is shrunk by `radius` and grown back by the final subtraction, so the outer size
    // stays `halfSize`: half size 0.5 with radius 0.1 is a 0.4 core plus 0.1. Keep `radius` within
    // the smaller half size, or the shape falls short of its stated size.
    const Vector2 q = glm::abs(p - center) - (halfSize - Vector2{radius, radius});
    return glm::length(glm::max(q, Vector2{0, 0})) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float SignedDistance::segment(const Vector2& p, const Vector2& a, const Vector2& b, float halfWidth) {
    const Vector2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the stroke, which rounds the ends. When a equals b, t
    // stays 0 and the stroke becomes a circle, with no division by zero.
    const float t = lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t)) - halfWidth;
}

float SignedDistance::polygon(const Vector2& p, const std::vector<Vector2>& corners) {
    // Too few corners count as far outside, so a union ignores them; this also keeps size() - 1
    // from wrapping on an empty list.
    if (corners.size() < 3) return 1e9f;
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2& a = corners[j];
        const Vector2& b = corners[i];
        nearest = std::min(nearest, segment(p, a, b, 0));
        // Even-odd crossing test along +x.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

std::vector<Vector2> SignedDistance::regularPolygon(const Vector2& center, float radius, int sides,
                                                    float degrees) {
    std::vector<Vector2> corners;
    for (int i = 0; i < sides; ++i) {
        const float a =
            (degrees + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * math::kDegToRad;
        corners.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    return corners;
}

std::vector<Vector2> SignedDistance::star(const Vector2& center, float outer, float inner, int points,
                                          float degrees) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            (degrees + 180.f * static_cast<float>(i) / static_cast<float>(points)) * math::kDegToRad;
        // Corners step by half a spike, outer radius first: 4 points give a corner every 45
        // degrees.
        corners.push_back(center + Vector2{std::cos(a), std::sin(a)} * (i % 2 ? inner : outer));
    }
    return corners;
}

float SignedDistance::ring(const Vector2& p, const Vector2& center, float radius, float halfWidth) {
    return std::abs(glm::length(p - center) - radius) - halfWidth;
}

Vector2 SignedDistance::rotate(const Vector2& p, const Vector2& center, float degrees) {
    const float a = -degrees * math::kDegToRad;
    const Vector2 d = p - center;
    // With 90 degrees about the origin, a sample at (0, 1) reads the shape at (1, 0).
    return center + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

} // namespace ob::art
