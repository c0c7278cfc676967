/*
 * Passes a body's state and requests between components and the physics world: enabling registers
 * it, disabling or destroying takes it out, and movePosition only leaves a target for the next
 * step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace ob {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

Vector3 Rigidbody::velocity() const {
    return body_ ? bullet::toVector3(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& velocity) {
    if (isKinematic) return;
    // Stored even without a Bullet body, so a velocity set before one exists is what velocity()
    // returns until then.
    velocity_ = velocity;
    if (body_) body_->setLinearVelocity(bullet::toBullet(velocity));
}

void Rigidbody::movePosition(const Vector3& position) {
    if (!world_) {
        transform().setPosition(position);
        return;
    }
    // A second call before the step replaces the first target.
    pendingPosition_ = position;
    hasPendingMove_ = true;
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::instance(); world && !world_) world->addBody(*this);
}

void Rigidbody::onPrepare() {
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->prepare(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
}

} // namespace ob
