/*
 * Forwards ray casts to the current physics world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace ob {

bool Physics::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    PhysicsWorld* world = PhysicsWorld::instance();
    // The world may bind waiting colliders first, so a query can change it.
    return world && world->raycast(ray, maxDistance, hit);
}

} // namespace ob
