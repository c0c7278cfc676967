#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <algorithm>

namespace ob {

namespace {
// Bullet's usual collision margin, made smaller for small boxes so that it never eats them.
constexpr float kMargin = 0.04f;
constexpr float kSmallestHalfExtent = 1e-4f;
} // namespace

BoxCollider::BoxCollider() = default;
BoxCollider::~BoxCollider() = default;

std::unique_ptr<btCollisionShape> BoxCollider::createShape() const {
    return std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
}

Vector3 BoxCollider::shapeSize(const Vector3& worldScale) const {
    return glm::max(glm::abs(size) * worldScale * 0.5f, Vector3{kSmallestHalfExtent});
}

void BoxCollider::resizeShape(btCollisionShape& shape, const Vector3& halfExtents) const {
    auto& box = static_cast<btBoxShape&>(shape);
    // The box keeps its dimensions inside the margin; resizing it in place does not allocate.
    const float margin = std::min(kMargin, 0.1f * std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
    box.setMargin(margin);
    box.setImplicitShapeDimensions(bullet::toBullet(halfExtents) - btVector3(margin, margin, margin));
}

} // namespace ob
