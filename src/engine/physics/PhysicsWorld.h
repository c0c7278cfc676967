// The physics world of the running engine, on Bullet: it keeps the scene's colliders and bodies
// in a Bullet world, steps it once per engine physics step and delivers the contacts afterwards.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;

namespace ob {

class Collider;
class ContactTracker;
class GameObject;
class Rigidbody;
class Scene;
struct RaycastHit;

// The app and the test world make one and add it to the engine with engine.addSystem(world).
// Colliders and bodies join it when they are enabled on an active object and leave it when
// they stop being so; the newest world is the one they join.
//
// One step (physicsStep), after the components' physics-step hooks:
// 1. every kinematic body and every collider without a dynamic body is placed where its
//    transform is (a kinematic body where movePosition asked); a dynamic body is placed where
//    its transform is only when code moved the transform since the last step, otherwise it
//    keeps its own state, and a movePosition becomes its velocity for this step;
// 2. Bullet steps once with exactly the step time (no sub-steps, no interpolation);
// 3. dynamic bodies write their positions back to their transforms;
// 4. contacts are delivered, outside every Bullet callback, to live objects only: trigger
//    entered (once per new overlapping pair), trigger stayed (every step of overlap, the first
//    included), collision began (once per new contact between solid colliders, at least one of
//    them the shape of a dynamic body), each to the components of both colliders' objects.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* instance() { return instance_; }

    // The acceleration of bodies that use gravity.
    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& gravity) { gravity_ = gravity; }

    void physicsStep(float stepSeconds) override;
    void sceneUnloaded() override;
    // Makes room in Bullet for every collider and body of the new scene, active or not (see
    // reserveFor), so that no list inside Bullet grows for the first time in play.
    void sceneLoaded(Scene& scene) override;

    // Steps a made-up load through the empty Bullet world once: `objects` bodies in a row in one
    // island, each overlapping its eight nearest neighbours on either side. Every list Bullet
    // keeps for objects, pairs, islands and the solver then has room for that many objects each
    // touching eight others, and the blocks of their broadphase proxies and tree nodes wait in
    // BulletMemory; the contact lists get the same room. Does nothing while the world holds any
    // object.
    void reserveFor(std::size_t objects);

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Physics;
    friend class Rigidbody;
    struct Bullet;

    // What a Bullet collision object stands for, in its user index.
    enum ObjectKind : int { ColliderObject = 1, BodyObject = 2 };

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit);

    // What binding would make, made ahead for a collider or body that is not live yet.
    static void prepare(Collider& collider);
    void prepare(Rigidbody& body);
    static void makeCollisionObject(Collider& collider);
    void makeBody(Rigidbody& body);

    void markCollidersBelow(GameObject& object);
    void flushChanges();
    void bind(Collider& collider);
    void detach(Collider& collider);
    void rebuild(Rigidbody& body);
    void takeOutOfWorld(Rigidbody& body);
    void placeBeforeStep(float stepSeconds);
    void writeBackAfterStep();
    void takeMoveOff(Rigidbody& body);
    void release();

    // For Bullet's pair filter, the ray callback and the contact tracker.
    static Collider* colliderOf(const btCollisionObject& object, int childIndex);
    static Rigidbody* ownerOf(const btCollisionObject& object);
    static bool isTrigger(const btCollisionObject& object);
    static bool isBeingDestroyed(const btCollisionObject& object);
    static bool isDynamicShape(const btCollisionObject& object);
    static bool shouldMeet(const btCollisionObject& a, const btCollisionObject& b);

    static inline PhysicsWorld* instance_ = nullptr;

    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> scratch_;
    Vector3 gravity_{0, -9.81f, 0};
    std::uint64_t nextSerial_ = 0;
    bool changesPending_ = false;
    bool boundsStale_ = false;
};

} // namespace ob
