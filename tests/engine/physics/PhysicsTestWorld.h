// The test world with a physics world added to its engine, run at 50 frames per second so that
// every frame is exactly one physics step, plus builders for the shapes the tests need.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

#include <functional>

namespace ob {
class BoxCollider;
class GameObject;
class Rigidbody;
class SphereCollider;
} // namespace ob

namespace ob::test {

class ContactRecorder;

class PhysicsTestWorld {
public:
    static constexpr int kStepsPerSecond = 50;

    PhysicsTestWorld();

    Scene& load(std::function<void(Scene&)> build);
    Scene& scene() { return world_.scene(); }
    // `count` frames of one physics step each.
    void steps(int count) { world_.frames(count, kStepsPerSecond); }
    TestWorld& world() { return world_; }

    // An object at `position` (under `parent` when given, in its local space) with a collider.
    static BoxCollider& addBox(Scene& scene, const char* name, const Vector3& position, const Vector3& size,
                               bool trigger = false, Transform* parent = nullptr);
    static SphereCollider& addSphere(Scene& scene, const char* name, const Vector3& position, float radius,
                                     bool trigger = false, Transform* parent = nullptr);
    static Rigidbody& addBody(GameObject& object, bool kinematic = false);
    static ContactRecorder& record(GameObject& object);

private:
    // Declared first so that it outlives the physics world, like an app's engine does.
    TestWorld world_;
    PhysicsWorld physics_;
};

} // namespace ob::test
