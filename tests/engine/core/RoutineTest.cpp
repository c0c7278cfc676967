// Routines: scaled and real waits, stopping by name, and ending with their owner.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Exercises coroutine routines through one component whose routines record when they ended, how
// often they ticked or how many passes they made. Tests start these under a name, step the world,
// and then read those fields and the count of running routines. Time is driven by hand, so scaled
// and real waits can be told apart by changing the time scale. The later tests cover the ways a
// routine ends early: by name, with its object's deactivation, or with its component.
class Waiter : public Component {
public:
    Routine waitScaled(float seconds) {
        co_await WaitSeconds{seconds};
        endedAtReal = Time::realtimeSinceStartup();
    }
    Routine waitReal(float seconds) {
        co_await WaitRealSeconds{seconds};
        endedAtReal = Time::realtimeSinceStartup();
    }
    // Has no end of its own, so it stops only when something outside ends it.
    Routine tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine repeating() {
        ++passes;
        co_await WaitSeconds{1};
        if (passes < 3)
            startRoutine("Repeat", repeating());
        else
            stopRoutines("Repeat");
    }
    float endedAtReal = -1;
    int ticks = 0;
    int passes = 0;
};

struct WaitCase {
    bool real;
    float timeScale;
    float seconds;
    // Equals seconds for a real wait and seconds / timeScale for a scaled one, such as 1 / 0.4 =
    // 2.5.
    float expectedRealEnd;
};

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, EndsAfterItsTimeOnItsClock) {
    const WaitCase c = GetParam();
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    world.frames(1, 50);
    // Set after the load, because loading a scene puts the time scale back to 1.
    Time::setTimeScale(c.timeScale);
    const float startReal = Time::realtimeSinceStartup();
    w->startRoutine("Wait", c.real ? w->waitReal(c.seconds) : w->waitScaled(c.seconds));
    world.advance(c.expectedRealEnd - 0.04f, 50);
    EXPECT_LT(w->endedAtReal, 0) << "ended too early";
    world.advance(0.1f, 50);
    // The margin is one frame of 0.02 s plus rounding, since a wait can only end on a frame.
    EXPECT_NEAR(w->endedAtReal - startReal, c.expectedRealEnd, 0.021f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaitTest,
                         ::testing::Values(WaitCase{false, 1.f, 2.f, 2.f}, WaitCase{false, 0.5f, 2.f, 4.f},
                                           WaitCase{false, 0.4f, 1.f, 2.5f}, WaitCase{true, 0.4f, 8.f, 8.f},
                                           WaitCase{true, 0.f, 1.f, 1.f}));

TEST(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZero) {
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    Time::setTimeScale(0);
    w->startRoutine("Wait", w->waitScaled(0.5f));
    world.advance(5);
    EXPECT_LT(w->endedAtReal, 0);
    Time::setTimeScale(1);
    world.advance(0.6f);
    EXPECT_GT(w->endedAtReal, 0);
}

TEST(RoutineTest, StoppingByNameStopsEveryCopyAndOnlyThatName) {
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine("Tick", w->tick());
    w->startRoutine("Tick", w->tick());
    w->startRoutine("Other", w->tick());
    EXPECT_EQ(w->ticks, 3) << "a routine runs at once up to its first wait";
    EXPECT_EQ(w->runningRoutineCount("Tick"), 2);
    world.frames(1);
    // Each of the three routines ticks once per frame: 3 + 3 = 6.
    EXPECT_EQ(w->ticks, 6);
    w->stopRoutines("Tick");
    EXPECT_EQ(w->runningRoutineCount("Tick"), 0);
    world.frames(2);
    // Only "Other" is left, adding one tick in each of two frames: 6 + 2 = 8.
    EXPECT_EQ(w->ticks, 8);
}

TEST(RoutineTest, RoutineRestartingItselfByNameThenStoppingItsName) {
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine("Repeat", w->repeating());
    world.advance(1.5f, 50);
    EXPECT_EQ(w->passes, 2);
    // The first pass has finished by now, so only the one it started is counted.
    EXPECT_EQ(w->runningRoutineCount("Repeat"), 1);
    world.advance(5, 50);
    EXPECT_EQ(w->passes, 3);
    EXPECT_EQ(w->runningRoutineCount("Repeat"), 0);
}

TEST(RoutineTest, RoutinesEndWithDeactivationAndDoNotStartOnInactiveObjects) {
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine("Tick", w->tick());
    w->gameObject().setActive(false);
    EXPECT_EQ(w->runningRoutineCount("Tick"), 0);
    w->startRoutine("Tick", w->tick());
    // The one tick is from the first start. The refused routine's body never ran, so merely
    // calling tick() must not execute any of it.
    EXPECT_EQ(w->ticks, 1);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 1);
    w->gameObject().setActive(true);
    world.frames(3);
    // Reactivating the object does not bring back a routine that its deactivation ended.
    EXPECT_EQ(w->ticks, 1);
}

TEST(RoutineTest, RoutinesEndWithTheirComponent) {
    test::TestWorld world;
    Waiter* w = nullptr;
    world.load([&](Scene& s) { w = &s.createObject("w").addComponent<Waiter>(); });
    w->startRoutine("Tick", w->tick());
    w->destroy();
    // The routine lives in the removed component, so these frames must not resume it.
    world.frames(3);
    EXPECT_EQ(world.scene().find("w")->getComponent<Waiter>(), nullptr);
}

} // namespace
} // namespace ob
