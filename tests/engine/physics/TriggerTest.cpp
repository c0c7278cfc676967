// Trigger volumes: entered once per new overlap, stayed in every step of it, between any kinds of
// collider, and growing with their object's scale.
#include "ContactRecorder.h"
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <functional>
#include <gtest/gtest.h>

namespace ob {
namespace {

using test::ContactRecorder;
using test::PhysicsTestWorld;
using Kind = ContactRecorder::Kind;

// Two sides built apart; moving `mover` to the origin by its transform makes them overlap.
struct Sides {
    // A trigger in every case. The other side is one too only in TwoTriggers.
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    // The transform to move, which need not be the trigger's or the other collider's own: in the
    // child case it is the ship that carries the trigger.
    Transform* mover = nullptr;
};

struct TriggerCase {
    const char* name;
    std::function<Sides(Scene&)> build;
};

// Far enough for every case: even the beam, which reaches 5 ahead of its ship, ends at x = -15.
const Vector3 kApart{-20, 0, 0};

// Three of the five cases have no dynamic body, so overlaps must be found even where neither side
// is simulated. Each builder leaves the side that does not move near the origin, ready to be met
// there.
const TriggerCase kTriggerCases[] = {
    {"StaticTriggerAndDynamicBody",
     [](Scene& s) {
         Sides sides;
         sides.trigger = &PhysicsTestWorld::addBox(s, "trigger", {0, 0, 0}, {2, 2, 2}, true);
         sides.other = &PhysicsTestWorld::addSphere(s, "enemy", kApart, 0.5f);
         PhysicsTestWorld::addBody(sides.other->gameObject());
         sides.mover = &sides.other->transform();
         return sides;
     }},
    {"KinematicTriggerMovedOntoKinematicShip",
     [](Scene& s) {
         Sides sides;
         sides.trigger = &PhysicsTestWorld::addSphere(s, "pickup", kApart, 1, true);
         PhysicsTestWorld::addBody(sides.trigger->gameObject(), true);
         sides.other = &PhysicsTestWorld::addBox(s, "ship", {0.5f, 0, 0}, {1, 1, 1});
         PhysicsTestWorld::addBody(sides.other->gameObject(), true);
         sides.mover = &sides.trigger->transform();
         return sides;
     }},
    {"TriggerChildOfKinematicShipAndDynamicEnemy",
     [](Scene& s) {
         Sides sides;
         BoxCollider& ship = PhysicsTestWorld::addBox(s, "ship", kApart, {1, 1, 1});
         PhysicsTestWorld::addBody(ship.gameObject(), true);
         // With the ship at the origin the beam spans x = 1 to 5 and covers the enemy at 4, while
         // the ship itself ends at 0.5. The events are expected on the beam's object, not on the
         // ship that has the body.
         sides.trigger =
             &PhysicsTestWorld::addBox(s, "beam", {3, 0, 0}, {4, 0.5f, 0.5f}, true, &ship.transform());
         sides.other = &PhysicsTestWorld::addSphere(s, "enemy", {4, 0, 0}, 0.5f);
         PhysicsTestWorld::addBody(sides.other->gameObject());
         sides.mover = &ship.transform();
         return sides;
     }},
    {"StaticTriggerMovedOntoStaticCollider",
     [](Scene& s) {
         Sides sides;
         sides.trigger = &PhysicsTestWorld::addBox(s, "trigger", kApart, {2, 2, 2}, true);
         // The rock spans 0 to 1 in x and y, so it overlaps the trigger's -1 to 1 clearly instead
         // of only touching it.
         sides.other = &PhysicsTestWorld::addBox(s, "rock", {0.5f, 0.5f, 0}, {1, 1, 1});
         sides.mover = &sides.trigger->transform();
         return sides;
     }},
    {"TwoTriggers",
     [](Scene& s) {
         Sides sides;
         sides.trigger = &PhysicsTestWorld::addSphere(s, "blast", {0, 0, 0}, 1, true);
         sides.other = &PhysicsTestWorld::addSphere(s, "beam", kApart, 1, true);
         sides.mover = &sides.other->transform();
         return sides;
     }},
};

class TriggerPairTest : public ::testing::TestWithParam<TriggerCase> {
protected:
    void SetUp() override {
        world.load([this](Scene& s) {
            sides = GetParam().build(s);
            // Recorders are added during load, after the builder has set both sides, so they are
            // in place before the first step.
            onTrigger = &PhysicsTestWorld::record(sides.trigger->gameObject());
            onOther = &PhysicsTestWorld::record(sides.other->gameObject());
        });
    }

    void expectCounts(int enters, int stays) {
        // Both sides must hear of the overlap, each naming the other's collider.
        for (auto [recorder, other] :
             {std::pair{onTrigger, sides.other}, std::pair{onOther, sides.trigger}}) {
            EXPECT_EQ(recorder->count(Kind::Enter, other), enters) << recorder->gameObject().name();
            EXPECT_EQ(recorder->count(Kind::Stay, other), stays) << recorder->gameObject().name();
            EXPECT_EQ(recorder->count(Kind::Begin), 0) << recorder->gameObject().name();
            // The total catches what the counts above would miss, such as an event of another kind
            // or with another collider.
            EXPECT_EQ(static_cast<int>(recorder->events().size()), enters + stays)
                << recorder->gameObject().name();
        }
    }

    PhysicsTestWorld world;
    Sides sides;
    ContactRecorder* onTrigger = nullptr;
    ContactRecorder* onOther = nullptr;
};

TEST_P(TriggerPairTest, EnteredOncePerOverlapAndStayedEveryStepOfIt) {
    world.steps(5);
    expectCounts(0, 0);

    sides.mover->setPosition({0, 0, 0});
    world.steps(10);
    // Ten steps give ten Stays and one Enter, so the step that enters also counts as a Stay.
    expectCounts(1, 10);

    sides.mover->setPosition(kApart);
    world.steps(5);
    // Nothing may be added after the sides part, not even by the step in which they do.
    expectCounts(1, 10);

    sides.mover->setPosition({0, 0, 0});
    world.steps(3);
    // Meeting again is a new overlap: a second Enter, and 10 + 3 = 13 Stays.
    expectCounts(2, 13);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairTest, ::testing::ValuesIn(kTriggerCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A swelling blast: the trigger follows its object's scale, so the blast reaches a target only
// once it has grown to it.
class Swelling : public Component {
public:
    float perStep = 0.25f;
    // Grows all three axes alike, so the sphere keeps its shape. From a scale of 1 it takes 16
    // steps to reach 5.
    void onPhysicsStep() override { transform().setLocalScale(transform().localScale() + Vector3{perStep}); }
};

TEST(TriggerScaleTest, AGrowingTriggerReachesATargetWhenItsScaledSizeDoes) {
    PhysicsTestWorld world;
    SphereCollider* blast = nullptr;
    ContactRecorder* target = nullptr;
    world.load([&](Scene& s) {
        blast = &PhysicsTestWorld::addSphere(s, "blast", {0, 0, 0}, 0.5f, true);
        blast->gameObject().addComponent<Swelling>();
        target =
            &PhysicsTestWorld::record(PhysicsTestWorld::addBox(s, "rock", {3, 0, 0}, {1, 1, 1}).gameObject());
    });
    // The rock's near face is 2.5 away: a radius of 0.5 reaches it at a scale of 5.
    int stepsToEnter = 0;
    // The cap ends the loop if the trigger never fires. The scale would then be 1 + 40 * 0.25 =
    // 11, which fails the upper bound below.
    while (target->count(Kind::Enter) == 0 && stepsToEnter < 40) {
        world.steps(1);
        ++stepsToEnter;
    }
    const float scaleAtEnter = blast->transform().localScale().x;
    EXPECT_GE(scaleAtEnter, 5.f);
    // One step's growth of 0.25 is allowed, since at a scale of exactly 5 the two only just touch
    // and the Enter may come a step later.
    EXPECT_LE(scaleAtEnter, 5.25f);
}

} // namespace
} // namespace ob
