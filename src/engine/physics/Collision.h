// What a component learns when one of its object's colliders starts touching a solid collider.
#pragma once

#include "engine/core/Math.h"

namespace ob {

class Collider;
class GameObject;
class Rigidbody;

// Each side of a new contact receives one of these describing the other side.
struct Collision {
    Collider* collider = nullptr; // the other collider
    GameObject* gameObject = nullptr; // the other collider's own object
    Rigidbody* rigidbody = nullptr; // the body the other collider belongs to, or null
    Vector3 point{0, 0, 0}; // a world point of the contact (its deepest one)
    // The other side's velocity minus the receiver's, as they moved into the step in which
    // the contact began (before the response separated them).
    Vector3 relativeVelocity{0, 0, 0};
};

} // namespace ob
