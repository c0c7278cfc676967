// Physics steps against the time scale, scene switching and single instances.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Checks how physics steps follow scaled time and how one scene replaces another. Counters placed
// in a loaded scene record the steps they receive while the test world plays frames. Scene
// requests go through static functions and take effect only when a frame is played, so the tests
// look at the active scene both before and after one. Time scale and the registered instance are
// static too, and a scene change has to put both back.
class StepCounter : public Component {
public:
    void onPhysicsStep() override {
        ++steps;
        stepTime = Time::deltaTime();
    }
    int steps = 0;
    float stepTime = 0;
};

struct StepCase {
    float timeScale;
    int expectedSteps;
};
class PhysicsStepRateTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsStepRateTest, StepsPerSecondFollowTheTimeScale) {
    test::TestWorld world;
    StepCounter* counter = nullptr;
    world.load([&](Scene& s) { counter = &s.createObject("c").addComponent<StepCounter>(); });
    Time::setTimeScale(GetParam().timeScale);
    world.advance(1.f, 60);
    // A step is 0.02 s of scaled time, so one second at scale 0.5 holds 25 steps; one step either
    // way is allowed for rounding in the frame times.
    EXPECT_NEAR(counter->steps, GetParam().expectedSteps, 1);
    // At scale 0 no step runs and stepTime keeps its initial 0.
    if (counter->steps > 0) {
        EXPECT_FLOAT_EQ(counter->stepTime, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepRateTest,
                         ::testing::Values(StepCase{1.f, 50}, StepCase{0.5f, 25}, StepCase{0.4f, 20},
                                           StepCase{0.f, 0}));

// This plain test shares only the suite's name: the parameterised cases run under the prefix
// Scales, so the two do not clash.
TEST(PhysicsStepRateTest, ALongFrameIsCappedInSteps) {
    test::TestWorld world;
    StepCounter* counter = nullptr;
    world.load([&](Scene& s) { counter = &s.createObject("c").addComponent<StepCounter>(); });
    // Uncapped, 5 s would need 250 steps of 0.02 s.
    world.frame(5.f);
    EXPECT_EQ(counter->steps, Time::kMaximumStepsPerFrame);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumFrameTime);
}

class Registry : public Component, public SingleInstance<Registry> {
public:
    void onCreate() override { registerInstance(this); }
};

TEST(SceneFlowTest, SynchronousLoadTakesEffectAtTheEndOfTheFrameAndClearsInstances) {
    test::TestWorld world;
    SceneManager::registerScene("Other", [](Scene& s) { s.createObject("other"); });
    world.load([](Scene& s) { s.createObject("registry").addComponent<Registry>(); }, "First");
    ASSERT_NE(Registry::Instance, nullptr);

    SceneManager::loadScene("Other");
    EXPECT_EQ(SceneManager::activeScene()->name(), "First");
    world.frames(1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Other");
    // Registry has no teardown of its own, yet the pointer must not outlive the scene.
    EXPECT_EQ(Registry::Instance, nullptr);
}

TEST(SceneFlowTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
    test::TestWorld world;
    int prepared = 0;
    SceneManager::registerScene(
        "Big", SceneDefinition{[](Scene& s) { s.createObject("big"); },
                               {[&] { ++prepared; }, [&] { ++prepared; }, [&] { ++prepared; }}});
    world.load([](Scene&) {}, "Splash");
    auto op = SceneManager::loadSceneAsync("Big");
    op->allowSceneActivation = false;
    world.frames(1);
    // One of three preparation steps runs per frame, and together they fill 0.9 of the progress:
    // 0.9 / 3 = 0.3.
    EXPECT_NEAR(op->progress(), 0.3f, 1e-5);
    world.frames(5);
    EXPECT_EQ(prepared, 3);
    // Five frames are more than the two remaining steps need, so progress rests at 0.9 until
    // activation is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeScene()->name(), "Splash");

    op->allowSceneActivation = true;
    world.frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Big");
}

TEST(SceneFlowTest, UnknownSceneIsReportedAndIgnored) {
    test::TestWorld world;
    world.load([](Scene&) {}, "Here");
    SceneManager::loadScene("Nowhere");
    world.frames(1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Here");
    // The failed request logs exactly one error and leaves the current scene running.
    EXPECT_EQ(world.countLevel(LogLevel::Error), 1);
}

TEST(SceneFlowTest, EverySceneLoadStartsAtTimeScaleOne) {
    test::TestWorld world;
    SceneManager::clearRegistry();
    SceneManager::registerScene("Next", [](Scene&) {});
    world.load([](Scene&) {});
    // Slowed by something whose own step back to normal dies with the scene.
    Time::setTimeScale(0.1f);
    SceneManager::loadScene("Next");
    world.frames(1);
    EXPECT_EQ(world.scene().name(), "Next");
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace ob
