// A box-shaped collider: `size` is its full edge length along each local axis, before scale.
#pragma once

#include "engine/physics/Collider.h"

namespace ob {

class BoxCollider : public Collider {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 size{1, 1, 1};

private:
    std::unique_ptr<btCollisionShape> createShape() const override;
    Vector3 shapeSize(const Vector3& worldScale) const override;
    void resizeShape(btCollisionShape& shape, const Vector3& halfExtents) const override;
};

} // namespace ob
