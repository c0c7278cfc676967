// Collisions between solid colliders: reported once per new contact to both sides, with a
// response that stops a dynamic body instead of letting it pass through, and without spinning it.
#include "ContactRecorder.h"
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

using test::ContactRecorder;
using test::PhysicsTestWorld;
using Kind = ContactRecorder::Kind;

// Pushes a dynamic box into several kinds of solid obstacle and checks both the contact events and
// the motion that results. Each case pairs a way of pushing with a kind of obstacle; the fixture
// builds that scene, a component renews the push in every physics step, and recorders on both
// objects keep what they were told. Two further tests cover pairs that must stay silent: colliders
// of the same body, and solids of which neither has a dynamic body.
enum class Push { Velocity, MovePosition };
// These differ in where the obstacle's body is: none, its own kinematic or dynamic one, or one on
// its parent.
enum class Obstacle { Static, Kinematic, HeavyDynamic, ChildOfKinematicShip };

// Drives its body along +x every step, the two ways game code does.
class Pusher : public Component {
public:
    Push push = Push::Velocity;
    float speed = 5;
    void onPhysicsStep() override {
        auto* body = gameObject().getComponent<Rigidbody>();
        // Renewed every step, so a velocity taken away by the contact comes back and the mover
        // keeps pressing. The other way aims 5 * 0.02 = 0.1 beyond the present position each step,
        // which makes the same speed.
        if (push == Push::Velocity)
            body->setVelocity({speed, 0, 0});
        else
            body->movePosition(transform().position() + Vector3{speed * Time::deltaTime(), 0, 0});
    }
};

struct CollisionCase {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    Push push;
    Obstacle obstacle;
};

const CollisionCase kCollisionCases[] = {
    {"VelocityIntoStatic", Push::Velocity, Obstacle::Static},
    {"VelocityIntoKinematic", Push::Velocity, Obstacle::Kinematic},
    {"VelocityIntoDynamic", Push::Velocity, Obstacle::HeavyDynamic},
    {"VelocityIntoShieldOfKinematicShip", Push::Velocity, Obstacle::ChildOfKinematicShip},
    {"MovePositionIntoStatic", Push::MovePosition, Obstacle::Static},
    {"MovePositionIntoShieldOfKinematicShip", Push::MovePosition, Obstacle::ChildOfKinematicShip},
};

class CollisionBeginTest : public ::testing::TestWithParam<CollisionCase> {
protected:
    void SetUp() override {
        const CollisionCase& c = GetParam();
        world.load([&](Scene& s) {
            // The mover hits the obstacle off its centre, so a free body would start to spin.
            mover = &PhysicsTestWorld::addBox(s, "enemy", {0, 0.3f, 0}, {1, 1, 1});
            moverBody = &PhysicsTestWorld::addBody(mover->gameObject());
            mover->gameObject().addComponent<Pusher>().push = c.push;
            // The obstacle's near face is at x = 2.5.
            if (c.obstacle == Obstacle::ChildOfKinematicShip) {
                GameObject& ship = s.createObject("ship");
                ship.transform().setPosition({4, 0, 0});
                // The true makes the body kinematic. It sits on the ship, while the collider that
                // gets hit is on a child.
                obstacleBody = &PhysicsTestWorld::addBody(ship, true);
                // Local x = -1 under a ship at 4 puts the centre at 3, the same place as the wall
                // in the other cases; half its width of 1 gives the near face at 2.5.
                obstacle =
                    &PhysicsTestWorld::addBox(s, "shield", {-1, 0, 0}, {1, 1, 4}, false, &ship.transform());
            } else {
                obstacle = &PhysicsTestWorld::addBox(s, "wall", {3, 0, 0}, {1, 1, 4});
                if (c.obstacle == Obstacle::Kinematic)
                    obstacleBody = &PhysicsTestWorld::addBody(obstacle->gameObject(), true);
                if (c.obstacle == Obstacle::HeavyDynamic) {
                    obstacleBody = &PhysicsTestWorld::addBody(obstacle->gameObject());
                    // Heavy enough that the pushing hardly shifts it, though it is free to move.
                    obstacleBody->mass = 1000;
                }
            }
            onMover = &PhysicsTestWorld::record(mover->gameObject());
            // The recorder is on the collider's own object, so in the ship case it is the shield
            // that must hear of the hit and not the ship.
            onObstacle = &PhysicsTestWorld::record(obstacle->gameObject());
        });
    }

    PhysicsTestWorld world;
    BoxCollider* mover = nullptr;
    Rigidbody* moverBody = nullptr;
    BoxCollider* obstacle = nullptr;
    // Stays null for the static wall, and a null body is then what the collision must report.
    Rigidbody* obstacleBody = nullptr;
    ContactRecorder* onMover = nullptr;
    ContactRecorder* onObstacle = nullptr;
};

TEST_P(CollisionBeginTest, BeginsOnceForBothSidesAndTheMoverDoesNotPassThrough) {
    const Quaternion startRotation = mover->transform().rotation();
    // Two seconds of pushing: the gap of 2 closes after 0.4 s, then it keeps pressing.
    for (int step = 0; step < 100; ++step) {
        world.steps(1);
        // Read again in every step, since a dynamic obstacle can be moved by the push.
        const float obstacleFace = obstacle->transform().position().x - 0.5f;
        // Compares the mover's front face with the obstacle's near one; 0.05 is the overlap
        // allowed while pressing.
        ASSERT_LT(mover->transform().position().x + 0.5f, obstacleFace + 0.05f) << "step " << step;
    }
    // The contact lasts for about 1.6 of the 2 seconds, yet only its start is reported.
    EXPECT_EQ(onMover->count(Kind::Begin), 1);
    EXPECT_EQ(onObstacle->count(Kind::Begin), 1);
    // Enter and Stay belong to triggers; a solid contact must raise neither.
    EXPECT_EQ(onMover->count(Kind::Enter) + onMover->count(Kind::Stay), 0);
    // Touching puts the mover's centre at 2.5 - 0.5 = 2, so 1.8 proves contact with some slack.
    // Without this check, a mover that stopped early would pass the loop above.
    EXPECT_GT(mover->transform().position().x, 1.8f) << "it reached the obstacle";
    EXPECT_NEAR(moverBody->velocity().x, 0, 0.5f) << "pressing on leaves no velocity, forward or back";
    EXPECT_LT(math::angle(startRotation, mover->transform().rotation()), 0.1f)
        << "degrees: contacts never turn a body";

    const ContactRecorder::Event* seenByMover = onMover->first(Kind::Begin);
    ASSERT_NE(seenByMover, nullptr);
    EXPECT_EQ(seenByMover->collision.collider, obstacle);
    EXPECT_EQ(seenByMover->collision.gameObject, &obstacle->gameObject());
    // The collider and the object are those that were hit, but the body is the one that carries
    // them: for the shield, its ship's.
    EXPECT_EQ(seenByMover->collision.rigidbody, obstacleBody);
    EXPECT_NEAR(seenByMover->collision.point.x, 2.5f, 0.15f);

    const ContactRecorder::Event* seenByObstacle = onObstacle->first(Kind::Begin);
    ASSERT_NE(seenByObstacle, nullptr);
    EXPECT_EQ(seenByObstacle->collision.collider, mover);
    EXPECT_EQ(seenByObstacle->collision.gameObject, &mover->gameObject());
    EXPECT_EQ(seenByObstacle->collision.rigidbody, moverBody);
    // The other side's velocity minus the receiver's, as they met; a move counts as motion.
    EXPECT_NEAR(seenByMover->collision.relativeVelocity.x, -5.f, 0.5f);
    // The mover arrives at 5 and the obstacle rests: the mover is told 0 - 5, the obstacle 5 - 0.
    EXPECT_NEAR(seenByObstacle->collision.relativeVelocity.x, 5.f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Contacts, CollisionBeginTest, ::testing::ValuesIn(kCollisionCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CollisionTest, CollidersOfOneBodyNeverMeetEachOther) {
    PhysicsTestWorld world;
    BoxCollider* hull = nullptr;
    ContactRecorder* onHull = nullptr;
    ContactRecorder* onShield = nullptr;
    world.load([&](Scene& s) {
        hull = &PhysicsTestWorld::addBox(s, "enemy", {0, 0, 0}, {1, 1, 1});
        // The only body here; the shield has none of its own and, as a child of the hull, belongs
        // to this one.
        PhysicsTestWorld::addBody(hull->gameObject());
        // The shield overlaps the hull entirely, as an enemy's shield does.
        BoxCollider& shield =
            PhysicsTestWorld::addBox(s, "shield", {0.2f, 0, 0}, {2, 2, 2}, false, &hull->transform());
        onHull = &PhysicsTestWorld::record(hull->gameObject());
        onShield = &PhysicsTestWorld::record(shield.gameObject());
    });
    world.steps(20);
    EXPECT_TRUE(onHull->events().empty());
    EXPECT_TRUE(onShield->events().empty());
    // The comparison is exact, so nothing at all may move the body, gravity included.
    EXPECT_EQ(hull->transform().position(), Vector3(0, 0, 0)) << "its own shield does not push it";
}

TEST(CollisionTest, SolidCollidersWithoutADynamicBodyDoNotReport) {
    PhysicsTestWorld world;
    ContactRecorder* onShip = nullptr;
    ContactRecorder* onRock = nullptr;
    world.load([&](Scene& s) {
        BoxCollider& ship = PhysicsTestWorld::addBox(s, "ship", {0, 0, 0}, {1, 1, 1});
        // Kinematic, and the rock has no body at all. The boxes overlap by half their width from
        // the start, so the silence is not for want of contact.
        PhysicsTestWorld::addBody(ship.gameObject(), true);
        onShip = &PhysicsTestWorld::record(ship.gameObject());
        onRock = &PhysicsTestWorld::record(
            PhysicsTestWorld::addBox(s, "rock", {0.5f, 0, 0}, {1, 1, 1}).gameObject());
    });
    world.steps(5);
    EXPECT_TRUE(onShip->events().empty());
    EXPECT_TRUE(onRock->events().empty());
}

} // namespace
} // namespace ob
