/*
 * Puts a collider into the physics world when it is enabled and takes it out when it is disabled
 * or destroyed, with world_ telling whether it is registered.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace ob {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The nearest body wins; disabled or dying ones are passed over and the search goes on
    // upwards.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get());
                body && body->enabled() && !body->isBeingDestroyed())
                return body;
    return nullptr;
}

void Collider::onEnable() {
    // Testing world_ keeps a registered collider from being added twice.
    if (PhysicsWorld* world = PhysicsWorld::instance(); world && !world_) world->addCollider(*this);
}

void Collider::onPrepare() {
    PhysicsWorld::prepare(*this);
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

} // namespace ob
