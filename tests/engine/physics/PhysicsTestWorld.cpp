/*
 * Adds the physics world to the engine at construction, before any scene can be loaded through it,
 * so the steps that follow simulate what a build callback creates. The collider builders make an
 * object, place it and set up its collider; bodies and recorders are then attached to an object
 * that exists already. The builders are static and keep no state, so a callback needs nothing but
 * its Scene.
 */
#include "PhysicsTestWorld.h"

#include "ContactRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace ob::test {

PhysicsTestWorld::PhysicsTestWorld() {
    world_.engine().addSystem(physics_);
}

Scene& PhysicsTestWorld::load(std::function<void(Scene&)> build) {
    return world_.load(std::move(build));
}

BoxCollider& PhysicsTestWorld::addBox(Scene& scene, const char* name, const Vector3& position,
                                      const Vector3& size, bool trigger, Transform* parent) {
    GameObject& object = scene.createObject(name, parent);
    // Relative to the parent if there is one: -1 under a ship at x = 4 ends up at world x = 3.
    object.transform().setLocalPosition(position);
    auto& box = object.addComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

SphereCollider& PhysicsTestWorld::addSphere(Scene& scene, const char* name, const Vector3& position,
                                            float radius, bool trigger, Transform* parent) {
    GameObject& object = scene.createObject(name, parent);
    object.transform().setLocalPosition(position);
    auto& sphere = object.addComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
}

Rigidbody& PhysicsTestWorld::addBody(GameObject& object, bool kinematic) {
    auto& body = object.addComponent<Rigidbody>();
    body.isKinematic = kinematic;
    return body;
}

ContactRecorder& PhysicsTestWorld::record(GameObject& object) {
    return object.addComponent<ContactRecorder>();
}

} // namespace ob::test
