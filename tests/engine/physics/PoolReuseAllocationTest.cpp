// A pooled object that leaves the world and comes back, again and again, as enemies, effects and
// pickups do, costs the heap nothing once each kind has been through the world once: its body,
// shape and collision object are kept, and what Bullet makes anew inside (broadphase proxies,
// tree nodes, pairs) comes from the blocks it gave back.
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <vector>

namespace ob::test {
namespace {

TEST(PoolReuseAllocationTest, ObjectsLeavingAndRejoiningTheWorldAllocateNothing) {
    PhysicsTestWorld world;
    std::vector<GameObject*> pool;
    world.load([&](Scene& s) {
        PhysicsTestWorld::addBox(s, "ground", {0, -1, 0}, {40, 1, 40});
        PhysicsTestWorld::addSphere(s, "pickup zone", {0, 0, 0}, 3, true);
        for (int i = 0; i < 12; ++i) {
            SphereCollider& sphere =
                PhysicsTestWorld::addSphere(s, "pooled", {1.5f * static_cast<float>(i), 0, 0}, 0.5f);
            PhysicsTestWorld::addBody(sphere.gameObject(), i % 3 == 0);
            PhysicsTestWorld::addSphere(s, "pooled trigger", {0, 0, 0}, 0.8f, true, &sphere.transform());
            pool.push_back(&sphere.gameObject());
        }
    });
    // Out and back, some at a time, meeting the ground, the zone and each other.
    auto churn = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < pool.size(); ++i)
                if ((i + static_cast<std::size_t>(round)) % 3 == 0)
                    pool[i]->setActive(!pool[i]->activeSelf());
            world.steps(1);
        }
    };
    churn(60);
    const AllocationScope scope;
    churn(300);
    EXPECT_EQ(scope.count(), 0u);
}

// Pooled copies are built inactive at load, so their first time in the world falls in play: the
// first spawn of each kind, and the first time more of them are out at once than ever before.
// Their shapes, bodies and collision objects are made at load, and Bullet's own lists have room
// for every collider of the scene touching several others, so even all of them out at once, in
// a row where each meets its neighbours and the ground, cost the heap nothing.
TEST(PoolReuseAllocationTest, CopiesBuiltInactiveJoinTheWorldForTheFirstTimeWithoutTheHeap) {
    PhysicsTestWorld world;
    std::vector<GameObject*> pool;
    world.load([&](Scene& s) {
        PhysicsTestWorld::addBox(s, "ground", {0, -1, 0}, {100, 1, 10});
        for (int i = 0; i < 40; ++i) {
            const Vector3 at{static_cast<float>(i - 20), 0, 0};
            GameObject* copy = nullptr;
            switch (i % 4) {
            case 0: // an enemy: a solid sphere on a kinematic body, with a trigger below it
                copy = &PhysicsTestWorld::addSphere(s, "enemy", at, 0.5f).gameObject();
                PhysicsTestWorld::addBody(*copy, true);
                PhysicsTestWorld::addSphere(s, "enemy trigger", {0, 0, 0}, 0.8f, true, &copy->transform());
                break;
            case 1: // a pickup falling on a dynamic body
                copy = &PhysicsTestWorld::addBox(s, "pickup", at, {0.5f, 0.5f, 0.5f}).gameObject();
                PhysicsTestWorld::addBody(*copy);
                break;
            case 2: // a blast: a trigger alone
                copy = &PhysicsTestWorld::addSphere(s, "blast", at, 2, true).gameObject();
                break;
            default: // a body of two solid colliders, one off its centre
                copy = &PhysicsTestWorld::addSphere(s, "barrel", at, 0.4f).gameObject();
                PhysicsTestWorld::addBox(s, "lid", {0, 0, 0}, {0.3f, 0.3f, 0.3f}, false, &copy->transform());
                PhysicsTestWorld::addBody(*copy);
                break;
            }
            copy->setActive(false);
            pool.push_back(copy);
        }
    });
    world.steps(5);
    const AllocationScope scope;
    // One at a time, then every copy at once, touching one another and the ground.
    for (GameObject* copy : pool) {
        copy->setActive(true);
        world.steps(1);
    }
    world.steps(30);
    for (GameObject* copy : pool)
        copy->setActive(false);
    world.steps(1);
    EXPECT_EQ(scope.count(), 0u);
}

} // namespace
} // namespace ob::test
