// Conventions of the world frame, kept in one place.
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ob::math {

Quaternion quaternion(float x, float y, float z, float w) {
    return Quaternion(w, x, y, z);
}

Quaternion identity() {
    return Quaternion(1, 0, 0, 0);
}

Quaternion angleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

namespace {
// The bits of a float (std::bit_cast is missing from the browser build's standard library).
std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

Quaternion euler(const Vector3& d) {
    // Applied to a vector right-to-left: z first, then x, then y. A turn about z alone (spinning
    // parts, interface elements) skips the trigonometry of the two factors that are exactly
    // (1, +0, +0, +0) when their angles are +0, and the forward axis is a unit already: the
    // product is the same to the bit.
    if (bitsOf(d.x) == 0 && bitsOf(d.y) == 0)
        return Quaternion(1, 0, 0, 0) * glm::angleAxis(d.z * kDegToRad, kForward);
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Quaternion euler(float x, float y, float z) {
    return euler(Vector3{x, y, z});
}

Vector3 eulerAngles(const Quaternion& q) {
    // Inverse of euler(): R = Ry * Rx * Rz.
    const Matrix4 m = glm::mat4_cast(q);
    const float sx = std::clamp(-m[2][1], -1.f, 1.f); // row 1, column 2
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.f : deg; };
    return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return identity();
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along the up hint: pick any perpendicular right axis.
        x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = clamp01(t);
    Quaternion target = b;
    if (glm::dot(a, b) < 0) target = -b;
    return glm::normalize(glm::slerp(a, target, t));
}

float angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
    return 2.f * std::acos(d) * kRadToDeg;
}

float distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float length(const Vector3& v) {
    return glm::length(v);
}
Vector3 normalized(const Vector3& v) {
    const float l = glm::length(v);
    return l > 1e-12f ? v / l : Vector3{0, 0, 0};
}

Color hsvToRgb(float h, float s, float v) {
    h = h - std::floor(h);
    const float scaled = h * 6.f;
    const int sector = static_cast<int>(scaled) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

Matrix4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1);
    return m;
}

} // namespace ob::math
