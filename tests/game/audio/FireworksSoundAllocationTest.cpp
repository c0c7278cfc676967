// A firework that keeps launching and bursting, heard particle by particle, allocates nothing
// from frame to frame once its pools have warmed up.
#include "FireworkRig.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

TEST(FireworksSoundAllocationTest, ASteadyShowAllocatesNothingPerFrame) {
    test::GameWorld world;
    FireworkRig rig(world, {.poolSize = 32, .clipSeconds = 0.2f});
    ParticleSystem::Settings& settings = rig.particles().settings;
    settings.rateOverTime = 30;
    settings.lifetimeMin = 0.2f, settings.lifetimeMax = 0.6f;
    settings.maxParticles = 64;
    rig.particles().play();
    world.advance(5);
    const test::AllocationScope scope;
    world.advance(5);
    EXPECT_EQ(scope.count(), 0u);
}

} // namespace
} // namespace ob::game
