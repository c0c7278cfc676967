// A pooled object that leaves the world and comes back, again and again, as enemies, effects and
// pickups do, costs the heap nothing once each kind has been through the world once: its body,
// shape and collision object are kept, and what Bullet makes anew inside (broadphase proxies,
// tree nodes, pairs) comes from the blocks it gave back.
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
            SphereCollider& sphere = PhysicsTestWorld::addSphere(s, "pooled", {1.5f * static_cast<float>(i), 0, 0}, 0.5f);
            PhysicsTestWorld::addBody(sphere.gameObject(), i % 3 == 0);
            PhysicsTestWorld::addSphere(s, "pooled trigger", {0, 0, 0}, 0.8f, true, &sphere.transform());
            pool.push_back(&sphere.gameObject());
        }
    });
    // Out and back, some at a time, meeting the ground, the zone and each other.
    auto churn = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < pool.size(); ++i)
                if ((i + static_cast<std::size_t>(round)) % 3 == 0) pool[i]->setActive(!pool[i]->activeSelf());
            world.steps(1);
        }
    };
    churn(60);
    const AllocationScope scope;
    churn(300);
    EXPECT_EQ(scope.count(), 0u);
}

} // namespace
} // namespace ob::test
