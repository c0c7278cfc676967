// Ray casts: the first solid collider along the ray within its length, passing through trigger
// volumes, telling the collider's object from the body it belongs to.
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <gtest/gtest.h>

namespace ob {
namespace {

using test::PhysicsTestWorld;

// Casts rays through small scenes and checks what the RaycastHit reports. Each test builds its
// scene in the lambda given to load, keeps pointers to the colliders or bodies it made there, and
// then calls the static Physics::raycast, so the load has to come first. The RaycastTest cases
// settle which colliders count and how far a ray reaches. RaycastHitTest runs one check over the
// kHitCases table, where each entry builds a scene and returns the hit it expects. Expected
// distances are worked out by hand from the collider's near face.
const Ray kAlongX{{0, 0, 0}, {1, 0, 0}};

class RaycastTest : public ::testing::Test {
protected:
    PhysicsTestWorld world;
};

TEST_F(RaycastTest, PassesThroughATriggerAndHitsTheSolidBehindIt) {
    BoxCollider* trigger = nullptr;
    BoxCollider* wall = nullptr;
    world.load([&](Scene& s) {
        // The beam covers x = 4 to 6 and the wall x = 9 to 11, so a cast that counted triggers
        // would report a distance of 4 instead of 9.
        trigger = &PhysicsTestWorld::addBox(s, "beam", {5, 0, 0}, {2, 2, 2}, true);
        wall = &PhysicsTestWorld::addBox(s, "wall", {10, 0, 0}, {2, 2, 2});
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(kAlongX, 35, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.point, Vector3(9, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, Vector3(-1, 0, 0)), 0, 1e-3f);

    // No step runs between this and the next cast, so switching the wall off has to show in
    // queries at once.
    wall->gameObject().setActive(false);
    EXPECT_FALSE(Physics::raycast(kAlongX, 35, hit)) << "a trigger alone is never hit";
}

TEST_F(RaycastTest, MeetsNothingBeyondItsMaximumDistance) {
    world.load([&](Scene& s) { PhysicsTestWorld::addBox(s, "wall", {10, 0, 0}, {2, 2, 2}); });
    // The wall's near face is at x = 9: 8.9 stops just short of it and 9.1 just reaches it.
    for (auto [maxDistance, hits] : {std::pair{8.9f, false}, std::pair{9.1f, true}, std::pair{500.f, true}}) {
        RaycastHit hit;
        EXPECT_EQ(Physics::raycast(kAlongX, maxDistance, hit), hits) << maxDistance;
    }
}

TEST_F(RaycastTest, DoesNotHitAColliderItStartsInside) {
    // The ship fires from inside its own shield.
    SphereCollider* enemy = nullptr;
    world.load([&](Scene& s) {
        BoxCollider& ship = PhysicsTestWorld::addBox(s, "ship", {0, 0, 0}, {1, 1, 1});
        PhysicsTestWorld::addBody(ship.gameObject(), true);
        // As a child of the ship, the shield belongs to the ship's body. The ray starts at the
        // centre of both colliders, so both must be passed over for the enemy to be hit.
        PhysicsTestWorld::addSphere(s, "shield", {0, 0, 0}, 2, false, &ship.transform());
        enemy = &PhysicsTestWorld::addSphere(s, "enemy", {10, 0, 0}, 1);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(kAlongX, 35, hit));
    EXPECT_EQ(hit.collider, enemy);
}

TEST_F(RaycastTest, SeesABodyWhereAContactKnockedIt) {
    // Bullet bounds a body by the motion it predicted for the step; a knock takes it elsewhere.
    Rigidbody* resting = nullptr;
    world.load([&](Scene& s) {
        resting = &PhysicsTestWorld::addBody(
            PhysicsTestWorld::addSphere(s, "resting", {0, 0, 0}, 0.5f).gameObject());
        Rigidbody& ram = PhysicsTestWorld::addBody(
            PhysicsTestWorld::addSphere(s, "ram", {-1.2f, 0, 0}, 0.5f).gameObject());
        ram.mass = 100;
        // The centres are 1.2 apart and touch at 1. At 50 units per second the ram covers 1 unit
        // in a 0.02 s step, so it closes the gap of 0.2 within the first step.
        ram.setVelocity({50, 0, 0});
    });
    world.steps(2);
    const float x = resting->transform().position().x;
    ASSERT_GT(x, 1.f) << "the knock must carry it beyond its old bounds (about 0.57)";
    RaycastHit hit;
    // The ray drops 0.3 to the side of the centre, inside the radius of 0.5. Since x is above 1,
    // it passes beyond 1.3, where bounds left at about 0.57 would make it miss.
    ASSERT_TRUE(Physics::raycast({{x + 0.3f, 10, 0}, {0, -1, 0}}, 35, hit));
    EXPECT_EQ(hit.bodyObject, &resting->gameObject());
}

// What a hit reports about the collider and the body it belongs to.
struct Expected {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    // The object that holds the Rigidbody, which may be a parent or grandparent of the collider's
    // object. Without a body it is the collider's own object.
    GameObject* bodyObject = nullptr;
    float distance = 0;
};

struct HitCase {
    const char* name;
    std::function<Expected(Scene&)> build; // builds something the ray along +x meets
};

const HitCase kHitCases[] = {
    {"ColliderWithoutBody",
     [](Scene& s) {
         BoxCollider& rock = PhysicsTestWorld::addBox(s, "rock", {10, 0, 0}, {2, 2, 2});
         return Expected{&rock, &rock.gameObject(), &rock.gameObject(), 9};
     }},
    {"ColliderOnTheBodysObject",
     [](Scene& s) {
         SphereCollider& enemy = PhysicsTestWorld::addSphere(s, "enemy", {10, 0, 0}, 1);
         PhysicsTestWorld::addBody(enemy.gameObject());
         return Expected{&enemy, &enemy.gameObject(), &enemy.gameObject(), 9};
     }},
    {"ColliderOnAChildOfABody",
     [](Scene& s) {
         GameObject& enemy = s.createObject("enemy");
         enemy.transform().setPosition({10, 0, 0});
         PhysicsTestWorld::addBody(enemy);
         // The near face is at 10 - 2 = 8. The collider's object and the body's object differ
         // here, unlike in the cases above.
         SphereCollider& shield =
             PhysicsTestWorld::addSphere(s, "shield", {0, 0, 0}, 2, false, &enemy.transform());
         return Expected{&shield, &shield.gameObject(), &enemy, 8};
     }},
    {"ColliderOnAGrandchildOfABody",
     [](Scene& s) {
         GameObject& enemy = s.createObject("enemy");
         enemy.transform().setPosition({10, 0, 0});
         PhysicsTestWorld::addBody(enemy, true);
         // The wing has neither collider nor body, so finding the body means going past it to the
         // enemy. The tip's centre is at 10 - 1 = 9 and its near face at 8.5.
         GameObject& wing = s.createObject("wing", &enemy.transform());
         BoxCollider& tip =
             PhysicsTestWorld::addBox(s, "tip", {-1, 0, 0}, {1, 1, 1}, false, &wing.transform());
         return Expected{&tip, &tip.gameObject(), &enemy, 8.5f};
     }},
    {"OffsetColliderOfABodyWithTwo",
     [](Scene& s) {
         BoxCollider& hull = PhysicsTestWorld::addBox(s, "enemy", {10, 0, 0}, {1, 1, 1});
         PhysicsTestWorld::addBody(hull.gameObject());
         hull.center = {0, 3, 0}; // out of the ray's way
         auto& nose = hull.gameObject().addComponent<BoxCollider>();
         // The nose's centre is at 10 - 2 = 8. Its size is left unset, so the expected 7.5 relies
         // on a new BoxCollider being 1 wide.
         nose.center = {-2, 0, 0};
         return Expected{&nose, &hull.gameObject(), &hull.gameObject(), 7.5f};
     }},
    {"CenterAndScaleOfTheObject",
     [](Scene& s) {
         BoxCollider& rock = PhysicsTestWorld::addBox(s, "rock", {10, 0, 0}, {1, 1, 1});
         rock.center = {1, 0, 0};
         // The scale has to apply to the centre offset as well as the size. With the offset
         // unscaled, the box would be centred at 11 and hit at 10.
         rock.transform().setLocalScale({2, 2, 2});
         // Centre at x = 12, half width 1.
         return Expected{&rock, &rock.gameObject(), &rock.gameObject(), 11};
     }},
};

class RaycastHitTest : public ::testing::TestWithParam<HitCase> {
protected:
    PhysicsTestWorld world;
};

TEST_P(RaycastHitTest, ReportsTheColliderItsObjectAndItsBodysObject) {
    Expected expected;
    world.load([&](Scene& s) { expected = GetParam().build(s); });
    // Before the first step and after steps alike.
    for (int steps : {0, 3}) {
        // With 0 steps the cast sees the world just as load left it. The builders set no velocity
        // and no gravity, so the same distance holds after 3 steps.
        world.steps(steps);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(kAlongX, 35, hit));
        EXPECT_EQ(hit.collider, expected.collider);
        EXPECT_EQ(hit.gameObject, expected.gameObject);
        EXPECT_EQ(hit.bodyObject, expected.bodyObject);
        EXPECT_NEAR(hit.distance, expected.distance, 1e-3f);
    }
}

// The case name becomes part of the test's name, so it has to be unique in the table and use only
// characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Hits, RaycastHitTest, ::testing::ValuesIn(kHitCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace ob
