// Colliders and bodies leave the physics world with their objects: no contacts and no ray hits
// afterwards, also when a contact handler removes them in the middle of a delivery.
#include "ContactRecorder.h"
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

using test::ContactRecorder;
using test::PhysicsTestWorld;
using Kind = ContactRecorder::Kind;

// Checks that a collider taken out of the world stops producing contacts and ray hits, and that
// one put back starts afresh. Scenes pair a trigger zone with dynamic enemies; recorders on both
// sides count Enter and Stay events, and tables of functions supply the ways to remove something,
// either between steps or from inside a contact handler. The last tests cover the world as a
// whole: emptied with its scene, or created after one is already running. This ray starts above
// the origin, where the single enemy rests.
const Ray kDownThroughOrigin{{0, 10, 0}, {0, -1, 0}};

// A trigger zone with a dynamic enemy resting inside it.
class ZoneTest : public ::testing::Test {
protected:
    // Zone and enemy share a centre, so they overlap from the first step and nothing has to move.
    void SetUp() override {
        world.load([this](Scene& s) {
            zone = &PhysicsTestWorld::addBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true);
            enemy = &PhysicsTestWorld::addSphere(s, "enemy", {0, 0, 0}, 0.5f);
            PhysicsTestWorld::addBody(enemy->gameObject());
            onZone = &PhysicsTestWorld::record(zone->gameObject());
            onEnemy = &PhysicsTestWorld::record(enemy->gameObject());
        });
    }

    // Each side is asked about the other, so an event delivered to only one of them fails here.
    void expectBothSaw(int enters, int stays) {
        EXPECT_EQ(onZone->count(Kind::Enter, enemy), enters);
        EXPECT_EQ(onZone->count(Kind::Stay, enemy), stays);
        EXPECT_EQ(onEnemy->count(Kind::Enter, zone), enters);
        EXPECT_EQ(onEnemy->count(Kind::Stay, zone), stays);
    }

    PhysicsTestWorld world;
    BoxCollider* zone = nullptr;
    SphereCollider* enemy = nullptr;
    ContactRecorder* onZone = nullptr;
    ContactRecorder* onEnemy = nullptr;
};

struct Removal {
    const char* name;
    // Takes the collider and reaches its object or body from there, so one signature fits each
    // kind of removal.
    std::function<void(Collider&)> remove;
    std::function<void(Collider&)> restore; // null when there is no way back
};

const Removal kRemovals[] = {
    {"DeactivateObject", [](Collider& c) { c.gameObject().setActive(false); },
     [](Collider& c) { c.gameObject().setActive(true); }},
    {"DisableCollider", [](Collider& c) { c.setEnabled(false); }, [](Collider& c) { c.setEnabled(true); }},
    {"DisableBodyAndCollider",
     [](Collider& c) {
         c.gameObject().getComponent<Rigidbody>()->setEnabled(false);
         c.setEnabled(false);
     },
     [](Collider& c) {
         c.gameObject().getComponent<Rigidbody>()->setEnabled(true);
         c.setEnabled(true);
     }},
    {"DestroyObject", [](Collider& c) { c.gameObject().destroy(); }, nullptr},
};

// ZoneTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class RemovalTest : public ZoneTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(RemovalTest, ARemovedBodyHasNoMoreContactsAndRaysPassWhereItWas) {
    world.steps(5);
    // One Enter and five Stays in five steps: the step that reports the Enter reports a Stay as
    // well.
    expectBothSaw(1, 5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(kDownThroughOrigin, 35, hit));
    // The zone's top at y = 2 is nearer to the ray than the enemy's at 0.5, so a hit on the enemy
    // also shows that this ray passes through triggers.
    EXPECT_EQ(hit.collider, enemy);

    GetParam().remove(*enemy);
    EXPECT_FALSE(Physics::raycast(kDownThroughOrigin, 35, hit)) << "at once, before any step";
    world.steps(5);
    if (!GetParam().restore) {
        // Only the zone can be asked now, since the enemy's recorder was destroyed with its
        // object. The count stays at the 5 from before the removal.
        EXPECT_EQ(onZone->count(Kind::Stay, enemy), 5);
        return;
    }
    // Five more steps added nothing on either side.
    expectBothSaw(1, 5);

    // Back in the world, as a pooled object comes back: a new overlap.
    GetParam().restore(*enemy);
    world.steps(3);
    // The return counts as a new overlap: a second Enter, and 5 + 3 = 8 Stays.
    expectBothSaw(2, 8);
    EXPECT_TRUE(Physics::raycast(kDownThroughOrigin, 35, hit));
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalTest, ::testing::ValuesIn(kRemovals),
                         [](const auto& param) { return std::string(param.param.name); });

// A zone with two enemies: its handler removes something when it meets the first one.
struct Reaction {
    const char* name;
    std::function<void(Collider& zone, Collider& first)> act;
    // Says whether the zone is still in the world after the action, and so whether it goes on
    // meeting the second enemy.
    bool zoneLives;
};

const Reaction kReactions[] = {
    {"DeactivateTheOther", [](Collider&, Collider& first) { first.gameObject().setActive(false); }, true},
    {"DisableTheOthersCollider", [](Collider&, Collider& first) { first.setEnabled(false); }, true},
    {"DeactivateItself", [](Collider& zone, Collider&) { zone.gameObject().setActive(false); }, false},
};

class DeliveryTest : public ::testing::TestWithParam<Reaction> {
protected:
    PhysicsTestWorld world;
};

TEST_P(DeliveryTest, SomethingRemovedByAHandlerHearsNothingMore) {
    BoxCollider* zone = nullptr;
    SphereCollider* first = nullptr;
    SphereCollider* second = nullptr;
    ContactRecorder *onZone = nullptr, *onFirst = nullptr, *onSecond = nullptr;
    world.load([&](Scene& s) {
        // Made in this order, so the zone hears of the first enemy before anyone else does.
        zone = &PhysicsTestWorld::addBox(s, "zone", {0, 0, 0}, {6, 6, 6}, true);
        // The spheres lie 1 apart, surface to surface, so both are inside the zone without
        // touching each other.
        first = &PhysicsTestWorld::addSphere(s, "first", {-1, 0, 0}, 0.5f);
        second = &PhysicsTestWorld::addSphere(s, "second", {1, 0, 0}, 0.5f);
        PhysicsTestWorld::addBody(first->gameObject());
        PhysicsTestWorld::addBody(second->gameObject());
        onZone = &PhysicsTestWorld::record(zone->gameObject());
        onFirst = &PhysicsTestWorld::record(first->gameObject());
        onSecond = &PhysicsTestWorld::record(second->gameObject());
    });
    // Set after loading but before the first step, which is when the first Enter arrives.
    onZone->reaction = [&](ContactRecorder&, Kind kind, Collider& other) {
        // Acts once, in the middle of that step's deliveries, while events for the same pair and
        // for the second enemy are still to come.
        if (kind == Kind::Enter && &other == first) GetParam().act(*zone, *first);
    };
    world.steps(4);

    EXPECT_EQ(onZone->count(Kind::Enter, first), 1);
    // Even the Stay due in the same step as the Enter is withheld, because each case breaks up
    // this pair.
    EXPECT_EQ(onZone->count(Kind::Stay, first), 0);
    // The first enemy's own Enter was still waiting when the zone's handler ran, so it must be
    // dropped too.
    EXPECT_TRUE(onFirst->events().empty());
    // A zone that lives meets the second enemy in all 4 steps, the one with the removal included;
    // a zone that switched itself off gives it nothing, not even in that step.
    const int secondSteps = GetParam().zoneLives ? 4 : 0;
    EXPECT_EQ(onZone->count(Kind::Stay, second), secondSteps);
    EXPECT_EQ(onSecond->count(Kind::Enter, zone), secondSteps > 0 ? 1 : 0);
    EXPECT_EQ(onSecond->count(Kind::Stay, zone), secondSteps);
}

INSTANTIATE_TEST_SUITE_P(Reactions, DeliveryTest, ::testing::ValuesIn(kReactions),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PhysicsWorldTest, UnloadingTheSceneEmptiesTheWorld) {
    PhysicsTestWorld world;
    world.load([](Scene& s) {
        PhysicsTestWorld::addBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true);
        PhysicsTestWorld::addBody(PhysicsTestWorld::addSphere(s, "enemy", {0, 0, 0}, 0.5f).gameObject());
    });
    world.steps(2);
    // Loading an empty scene replaces the first while the same physics world carries on.
    world.load([](Scene&) {});
    world.steps(2);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(kDownThroughOrigin, 35, hit));
}

TEST(PhysicsWorldTest, AWorldMadeWhileASceneRunsTakesOverItsColliders) {
    // The plain test world, which has no physics system until one is added below.
    test::TestWorld world;
    ContactRecorder* onZone = nullptr;
    world.load([&](Scene& s) {
        onZone = &PhysicsTestWorld::record(
            PhysicsTestWorld::addBox(s, "zone", {0, 0, 0}, {4, 4, 4}, true).gameObject());
        PhysicsTestWorld::addBody(PhysicsTestWorld::addSphere(s, "enemy", {0, 0, 0}, 0.5f).gameObject());
    });
    // At this rate a frame lasts exactly one physics step, so frames and steps can be counted
    // alike.
    world.frames(2, PhysicsTestWorld::kStepsPerSecond);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(kDownThroughOrigin, 35, hit)) << "no physics world yet";

    PhysicsWorld physics;
    world.engine().addSystem(physics);
    world.frames(3, PhysicsTestWorld::kStepsPerSecond);
    // The zone and enemy were made before the physics world, yet each of the three steps reports
    // their overlap; the two earlier frames added nothing.
    EXPECT_EQ(onZone->count(Kind::Stay), 3);
    EXPECT_TRUE(Physics::raycast(kDownThroughOrigin, 35, hit));
}

} // namespace
} // namespace ob
