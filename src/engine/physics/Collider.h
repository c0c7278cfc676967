// The shape of a scene object in the physics world: a solid one, or a trigger volume that only
// reports overlaps. BoxCollider and SphereCollider are the shapes the game uses.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace ob {

class ContactTracker;
class PhysicsWorld;
class Rigidbody;

// A collider takes part in the physics world while it is enabled on an active object. It
// follows its object's world placement and world scale (lossyScale), offset by `center` in the
// object's local space, so an object that grows grows its collider. Solid colliders on the
// object of a Rigidbody are that body's shape; a trigger there, or any collider on a child of a
// body, is a separate shape that follows its own transform, belongs to the body and never meets
// the body's other colliders. Field changes are picked up at the next physics step.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center{0, 0, 0};

    // The enabled Rigidbody on this object or its nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;

    void onEnable() final;
    void onDisable() final;
    void onPrepare() final;

protected:
    Collider();

    // The shape kinds implement these for the physics world.
    virtual std::unique_ptr<btCollisionShape> createShape() const = 0;
    // The numbers that decide the shape's size at a world scale; the world resizes the shape
    // only when they change.
    virtual Vector3 shapeSize(const Vector3& worldScale) const = 0;
    virtual void resizeShape(btCollisionShape& shape, const Vector3& size) const = 0;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr; // the world this collider is registered in
    Rigidbody* body_ = nullptr; // the body it belongs to, once bound
    std::unique_ptr<btCollisionShape> shape_;
    // Its own collision object, unless it is part of its body's shape; kept across disabling,
    // so that pooled objects do not allocate when they come back.
    std::unique_ptr<btCollisionObject> object_;
    Vector3 fittedSize_{-1, -1, -1};
    Vector3 fittedCenter_{0, 0, 0}; // center times world scale, as last given to the body
    std::uint64_t serial_ = 0; // registration order; keeps contact delivery deterministic
    bool needsBinding_ = false;
    bool partOfBody_ = false;
    bool objectInWorld_ = false;
    bool triggerApplied_ = false;
    bool partChanged_ = false; // size or center changed this step while part of a body
};

} // namespace ob
