// A body the physics world moves: dynamic (pushed by velocity, gravity and contacts) or
// kinematic (placed by its transform or movePosition, pushing dynamic bodies out of its way).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace ob {

class Collider;
class ContactTracker;
class PhysicsWorld;

// Its shape is made of the solid colliders on its own object. Rotation is never changed by
// the physics world: contacts push a body but do not spin it, and a rotation set by code on
// the transform is the body's rotation at the next step. Positions set on the transform by
// code (teleports, spawn placement) are honoured at the next step as well; otherwise a dynamic
// body keeps its own simulated state and writes it back to the transform after each step.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic = false;
    float mass = 1;
    bool useGravity = false;

    // World units per second. A kinematic body's velocity is the one its motion gave it in
    // the last step; setting it has no effect on a kinematic body.
    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);

    // Moves the body to `position` in the next physics step, keeping its rotation; its
    // transform shows the new position after that step. A kinematic body is placed there. A
    // dynamic body travels there through the solver, so something in the way stops it (without
    // leaving it any velocity) instead of being sunk into; with nothing in the way it ends at
    // `position` plus its own velocity for the step. Without a physics world the transform
    // moves at once.
    void movePosition(const Vector3& position);

    void onEnable() final;
    void onDisable() final;
    void onPrepare() final;

private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr; // the world this body is registered in
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_; // made when the shape needs more than one collider
    std::vector<Collider*> parts_; // the colliders that make its shape, in compound order
    Vector3 velocity_{0, 0, 0}; // until the Bullet body exists
    Vector3 stepVelocity_{0, 0, 0}; // its velocity going into the last step
    Vector3 moveVelocity_{0, 0, 0}; // the part of it lent by movePosition
    Vector3 writtenPosition_{0, 0, 0}; // the transform as the world last left it
    Quaternion writtenRotation_{1, 0, 0, 0};
    Vector3 pendingPosition_{0, 0, 0};
    float massApplied_ = 0;
    bool hasPendingMove_ = false;
    bool needsRebuild_ = false;
    bool inWorld_ = false;
    bool kinematicApplied_ = false;
    bool gravityApplied_ = false;
    bool directShape_ = false; // its one collider's shape is its shape, without a compound
};

} // namespace ob
