// A sphere-shaped collider; under a non-uniform scale it takes the largest axis, so it always
// encloses what it stands for.
#pragma once

#include "engine/physics/Collider.h"

namespace ob {

class SphereCollider : public Collider {
public:
    SphereCollider();
    ~SphereCollider() override;

    float radius = 0.5f;

private:
    std::unique_ptr<btCollisionShape> createShape() const override;
    Vector3 shapeSize(const Vector3& worldScale) const override;
    void resizeShape(btCollisionShape& shape, const Vector3& size) const override;
};

} // namespace ob
