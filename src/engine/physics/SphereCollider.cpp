/*
 * Supplies a Bullet sphere whose radius shapeSize works out from the world scale and hands to
 * resizeShape in the x of a size vector.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

namespace ob {

namespace {
constexpr float kSmallestRadius = 1e-4f;
} // namespace

SphereCollider::SphereCollider() = default;
SphereCollider::~SphereCollider() = default;

std::unique_ptr<btCollisionShape> SphereCollider::createShape() const {
    return std::make_unique<btSphereShape>(0.5f);
}

Vector3 SphereCollider::shapeSize(const Vector3& worldScale) const {
    const float largest = std::max({worldScale.x, worldScale.y, worldScale.z});
    // Radius 0.5 under scale (1, 3, 2) gives 1.5; radius 0 gives kSmallestRadius instead of an
    // empty sphere.
    return {std::max(std::fabs(radius) * largest, kSmallestRadius), 0, 0};
}

void SphereCollider::resizeShape(btCollisionShape& shape, const Vector3& size) const {
    static_cast<btSphereShape&>(shape).setUnscaledRadius(size.x);
}

} // namespace ob
