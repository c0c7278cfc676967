// Rigid bodies: velocity and gravity, teleports and rotations set by code, movePosition, and
// physics steps that follow the time scale.
#include "engine/physics/Rigidbody.h"

#include "ContactRecorder.h"
#include "PhysicsTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

using test::ContactRecorder;
using test::PhysicsTestWorld;
using Kind = ContactRecorder::Kind;

// Drives bodies through whole physics steps of 0.02 s and checks where they end up and what
// velocity they report. A test builds its scene in load, sets a velocity, a transform or a
// movePosition target, runs some steps and compares the result with numbers worked out by hand.
// BodyTest gives its tests one sphere to work on, while the move and time scale tests run over
// tables of cases. Vectors are compared axis by axis with one tolerance, so a failure shows which
// axis is off.
void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One dynamic sphere at the origin.
class BodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.load([this](Scene& s) {
            sphere = &PhysicsTestWorld::addSphere(s, "enemy", {0, 0, 0}, 0.5f);
            body = &PhysicsTestWorld::addBody(sphere->gameObject());
        });
    }
    Transform& transform() { return body->transform(); }

    PhysicsTestWorld world;
    // Both pointers are set in SetUp and refer to components of the loaded scene; the fixture does
    // not own them.
    SphereCollider* sphere = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(BodyTest, VelocityMovesTheBodyAndIsReadBack) {
    // Long enough at rest for a body to be put to sleep, which bodies here never are.
    world.steps(3 * PhysicsTestWorld::kStepsPerSecond);
    body->setVelocity({3, 0, 1});
    // Read before any step has run, so the new velocity must be visible at once.
    expectNear(body->velocity(), {3, 0, 1}, 1e-6f);
    world.steps(PhysicsTestWorld::kStepsPerSecond);
    // 50 steps of 0.02 s make one second, so the distance covered equals the velocity.
    expectNear(transform().position(), {3, 0, 1}, 1e-3f);
    expectNear(body->velocity(), {3, 0, 1}, 1e-4f);
}

TEST_F(BodyTest, GravityPullsOnlyBodiesThatUseIt) {
    body->setVelocity({3, 0, 0});
    world.steps(10);
    // Compared exactly: with gravity off, nothing at all may be added to y.
    EXPECT_EQ(transform().position().y, 0.f);

    body->useGravity = true;
    world.steps(PhysicsTestWorld::kStepsPerSecond);
    // 50 steps each add 9.81 * 0.02, which makes 9.81. The x speed is still 3, so it is not damped
    // either.
    expectNear(body->velocity(), {3, -9.81f, 0}, 1e-3f);
    // Each step adds g * dt to the speed before moving: y = -g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(transform().position().y, -9.81f * 0.02f * 0.02f * 1275, 1e-3f);
}

TEST_F(BodyTest, ATeleportByTheTransformIsHonouredAndKeepsTheVelocity) {
    body->setVelocity({2, 0, 0});
    world.steps(5);
    expectNear(transform().position(), {0.2f, 0, 0}, 1e-4f);

    transform().setPosition({-50, 0, 0});
    world.steps(1);
    // The step starts from the position set by code and adds 2 * 0.02 = 0.04. If the body's old
    // pose won, x would be near 0.24.
    expectNear(transform().position(), {-50 + 0.04f, 0, 0}, 1e-4f);
    expectNear(body->velocity(), {2, 0, 0}, 1e-4f);
}

TEST_F(BodyTest, ARotationSetByCodeIsTheBodysRotation) {
    // A long box along z: a ray along x meets it 0.5 before its centre until it is turned.
    auto& box = sphere->gameObject().addComponent<BoxCollider>();
    box.size = {1, 1, 4};
    // The sphere's near side is also at 9.5, so left enabled it would satisfy the first distance
    // check whether or not the box worked.
    sphere->setEnabled(false);
    transform().setPosition({10, 0, 0});
    world.steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({{0, 0, 0}, {1, 0, 0}}, 35, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    const Quaternion turned = math::euler(0, 90, 0);
    transform().setRotation(turned);
    // Several steps, so that a rotation written back from the body's old pose would show. The turn
    // brings the box's length of 4 onto the x axis, and the near face moves to 10 - 2 = 8.
    world.steps(3);
    EXPECT_LT(math::angle(transform().rotation(), turned), 0.1f) << "degrees";
    ASSERT_TRUE(Physics::raycast({{0, 0, 0}, {1, 0, 0}}, 35, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
}

struct MoveCase {
    const char* name;
    bool kinematic;
    Vector3 ownVelocity;
    Vector3 velocityAfter; // a kinematic body's velocity is the one its move gave it
};

// The target is {5, 1, 0} from the origin in one step of 0.02 s, which is the {250, 50, 0} per
// second a kinematic body reports. A dynamic body keeps its own velocity instead.
const MoveCase kMoveCases[] = {
    {"Kinematic", true, {0, 0, 0}, {250, 50, 0}},
    {"DynamicAtRest", false, {0, 0, 0}, {0, 0, 0}},
    {"DynamicMoving", false, {1, 0, 0}, {1, 0, 0}},
};

class MovePositionTest : public ::testing::TestWithParam<MoveCase> {
protected:
    PhysicsTestWorld world;
};

TEST_P(MovePositionTest, ReachesThePositionInTheNextStepKeepingItsRotation) {
    const MoveCase& c = GetParam();
    Rigidbody* body = nullptr;
    // Not the identity, so that a move which reset the rotation would be noticed.
    const Quaternion rotation = math::euler(0, 30, 0);
    world.load([&](Scene& s) {
        SphereCollider& sphere = PhysicsTestWorld::addSphere(s, "ship", {0, 0, 0}, 0.5f);
        sphere.transform().setRotation(rotation);
        body = &PhysicsTestWorld::addBody(sphere.gameObject(), c.kinematic);
    });
    body->setVelocity(c.ownVelocity);
    body->movePosition({5, 1, 0});
    EXPECT_EQ(body->transform().position(), Vector3(0, 0, 0)) << "only the step moves it";

    world.steps(1);
    // A dynamic body's own velocity still acts during the step that moves it: at 1 unit per second
    // it ends at x = 5.02.
    expectNear(body->transform().position(), Vector3{5, 1, 0} + c.ownVelocity * 0.02f, 1e-4f);
    EXPECT_LT(math::angle(body->transform().rotation(), rotation), 0.1f) << "degrees";
    expectNear(body->velocity(), c.velocityAfter, 1e-2f);

    // A second step shows that the move is spent after one. A kinematic body stays at the target,
    // and the moving one only drifts on to x = 5.04.
    world.steps(1);
    expectNear(body->transform().position(), Vector3{5, 1, 0} + c.ownVelocity * 0.04f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Moves, MovePositionTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(KinematicBodyTest, AKinematicBodyMovedByItsTransformPushesDynamicBodies) {
    PhysicsTestWorld world;
    BoxCollider* ship = nullptr;
    Rigidbody* enemy = nullptr;
    world.load([&](Scene& s) {
        ship = &PhysicsTestWorld::addBox(s, "ship", {0, 0, 0}, {1, 1, 1});
        PhysicsTestWorld::addBody(ship->gameObject(), true);
        enemy =
            &PhysicsTestWorld::addBody(PhysicsTestWorld::addSphere(s, "enemy", {2, 0, 0}, 0.5f).gameObject());
    });
    for (int step = 1; step <= 50; ++step) {
        // Moving 0.05 a step, the ship's front face meets the enemy's near side at x = 1.5 on step
        // 20 and pushes it from then on.
        ship->transform().setPosition({0.05f * static_cast<float>(step), 0, 0});
        world.steps(1);
    }
    // The ship's face reached x = 3; the enemy was pushed ahead of it.
    EXPECT_GT(enemy->transform().position().x, 3.4f);
    EXPECT_GT(enemy->velocity().x, 0.f);
}

struct TimeScaleCase {
    float timeScale;
    int steps; // in one second of real frames
};

class TimeScaleTest : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(TimeScaleTest, PhysicsStepsFollowTheTimeScale) {
    PhysicsTestWorld world;
    Rigidbody* body = nullptr;
    ContactRecorder* onZone = nullptr;
    world.load([&](Scene& s) {
        // The zone spans -5 to 5 and the body gets no further than x = 3, so it stays inside
        // throughout and the Stay count equals the number of steps run.
        onZone = &PhysicsTestWorld::record(
            PhysicsTestWorld::addBox(s, "zone", {0, 0, 0}, {10, 10, 10}, true).gameObject());
        body =
            &PhysicsTestWorld::addBody(PhysicsTestWorld::addSphere(s, "enemy", {0, 0, 0}, 0.5f).gameObject());
    });
    body->setVelocity({3, 0, 0});
    Time::setTimeScale(GetParam().timeScale);
    world.steps(PhysicsTestWorld::kStepsPerSecond);
    // At half speed 25 steps cover 1.5. At scale 0 no step runs, so the body stays at 0 and no
    // Stay arrives.
    EXPECT_NEAR(body->transform().position().x, 3.f * static_cast<float>(GetParam().steps) / 50.f, 1e-3f);
    EXPECT_EQ(onZone->count(Kind::Stay), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(TimeScaleCase{1, 50}, TimeScaleCase{0.5f, 25},
                                           TimeScaleCase{0, 0}));

} // namespace
} // namespace ob
