// The engine's value types and the few math helpers the game leans on, as thin layers over GLM.
// World frame: +y up, +z forward, +x right (left-handed); Euler angles are degrees applied z, x, y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ob {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Red, green, blue, alpha; 0..1 nominal, larger values saturate on screen.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    Vector4 toVector() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 at(float distance) const { return origin + direction * distance; }
};

// A rectangle in pixels, origin at the bottom-left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

namespace math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;

inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Vector3 kRight{1, 0, 0};

inline float clamp01(float t) {
    return t < 0.f ? 0.f : (1.f < t ? 1.f : t);
}

// Quaternion from its components in (x, y, z, w) order.
Quaternion quaternion(float x, float y, float z, float w);
Quaternion identity();
// Rotation by Euler angles in degrees: about z first, then x, then y.
Quaternion euler(const Vector3& degrees);
Quaternion euler(float x, float y, float z);
Vector3 eulerAngles(const Quaternion& q);
Quaternion angleAxis(float degrees, const Vector3& axis);
// Looks along `forward` with `up` as the up hint; a zero direction gives the identity.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = kUp);
// Spherical interpolation along the shorter arc; t is clamped to 0..1.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
float angle(const Quaternion& a, const Quaternion& b);

// Linear interpolation with t clamped to 0..1.
// (Inline: particles and interface animations call them by the thousand each frame.)
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vector2 lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline Color lerp(const Color& a, const Color& b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float distance(const Vector3& a, const Vector3& b);
float length(const Vector3& v);
Vector3 normalized(const Vector3& v);

// Hue, saturation and value in 0..1 to an opaque colour.
Color hsvToRgb(float h, float s, float v);

// Translation * rotation * scale.
Matrix4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

} // namespace math
} // namespace ob
