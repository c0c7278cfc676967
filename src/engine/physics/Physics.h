// Queries against the physics world for game code: ray casts.
#pragma once

#include "engine/core/Math.h"

namespace ob {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's own object
    // The object of the body the collider belongs to, or the collider's own object without one:
    // the thing that was hit, as game code thinks of it (an enemy, not its shield child).
    GameObject* bodyObject = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

class Physics {
public:
    // The first solid collider along `ray` within `maxDistance`. Trigger volumes are never hit:
    // a ray passes through them. Neither are a collider the ray starts inside and an object
    // being destroyed. The ray sees bodies where the last physics step left them, plus
    // colliders enabled since (where their transforms are).
    // False, with `hit` untouched, when nothing is met or there is no physics world.
    static bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
};

} // namespace ob
