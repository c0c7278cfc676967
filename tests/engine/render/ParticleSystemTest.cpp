// Particle simulation driven by the fixed-step test world: emission, bursts, life, motion, shapes,
// ramps, fireworks, capacity and the per-particle seeds.
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>

namespace ob {
namespace {

// Each test loads a world holding one ParticleSystem, lets it emit by rate, burst or direct emit,
// advances simulated time and then reads the particles back. The make helper must run first,
// because it creates the component that the system pointer refers to and applies the test's
// settings. After that the world drives the simulation: frames counts steps, advance counts
// seconds. The seed comparison builds worlds of its own, since it needs several runs side by side.
class ParticleSystemTest : public ::testing::Test {
protected:
    // A still emitter (no rate, speed 0, long lives) unless a test says otherwise.
    ParticleSystem& make(const std::function<void(ParticleSystem::Settings&)>& configure = {}) {
        // configure runs after the quiet defaults, so a test's values win, and before make
        // returns, so they are in place before the test advances any frame.
        world.load([&](Scene& s) {
            GameObject& o = s.createObject("effect");
            o.transform().setPosition({1, 2, 3});
            system = &o.addComponent<ParticleSystem>();
            auto& st = system->settings;
            st.rateOverTime = 0;
            st.speedMin = st.speedMax = 0;
            st.lifetimeMin = st.lifetimeMax = 10;
            st.duration = 100;
            if (configure) configure(st);
        });
        return *system;
    }
    test::TestWorld world{7};
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhileLooping) {
    make([](auto& s) {
        s.rateOverTime = 20;
        s.duration = 0.5f;
    });
    world.advance(1.f);
    // Two half-second cycles at 20 per second give 20 particles. Lives of 10 seconds mean that
    // none has died, so the live count equals the number emitted; the tolerance of one allows for
    // rounding at a step boundary.
    EXPECT_NEAR(system->particleCount(), 20, 1);
    world.advance(1.f);
    EXPECT_NEAR(system->particleCount(), 40, 1) << "looping cycles keep emitting";
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndANonLoopingCycleEnds) {
    make([](auto& s) {
        s.duration = 1;
        s.looping = false;
        // Each entry is a time within the cycle and a count: 5 at the start, 3 at half a second.
        s.bursts = {{0, 5}, {0.5f, 3}};
    });
    world.frames(1);
    EXPECT_EQ(system->particleCount(), 5);
    // One frame plus 0.45 s is about 0.47 s, just short of the second burst; the next 0.1 s
    // crosses 0.5 s.
    world.advance(0.45f);
    EXPECT_EQ(system->particleCount(), 5);
    world.advance(0.1f);
    EXPECT_EQ(system->particleCount(), 8);
    world.advance(1.f);
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_FALSE(system->isPlaying());

    system->settings.looping = true;
    system->play();
    // Starting again from zero, 2.25 s covers cycle starts at 0, 1 and 2 and midpoints at 0.5 and
    // 1.5. The first 8 particles are under 4 seconds old and still count, so the total is 8 + 15 +
    // 6 = 29.
    world.advance(2.25f);
    EXPECT_EQ(system->particleCount(), 8 + 3 * 5 + 2 * 3) << "a looping cycle repeats its bursts";
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    make([](auto& s) { s.lifetimeMin = s.lifetimeMax = 0.5f; });
    system->emit(4);
    world.advance(0.45f);
    EXPECT_EQ(system->particleCount(), 4);
    world.advance(0.1f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, GravityAndDragMoveParticlesInWorldSpace) {
    make([](auto& s) {
        s.shape = ParticleSystem::Shape::Cone;
        s.coneAngle = 0;
        // With no angle and no radius the particle leaves exactly from (1, 2, 3) along +z, which
        // makes its path predictable.
        s.radius = 0;
        s.speedMin = s.speedMax = 10;
        s.gravity = 10;
        s.drag = 0.5f;
    });
    system->emit(1);
    system->transform().setPosition({50, 50, 50}); // particles stay where they were released
    world.advance(1.f);
    const Particle& p = system->particles().at(0);
    // Drag takes 0.5/60 of the velocity at each of the 60 steps in a second, leaving about 0.605
    // of it, so the z speed ends near 6.05.
    const float keep = std::pow(1 - 0.5f / 60, 60.f);
    EXPECT_NEAR(p.velocity.z, 10 * keep, 1e-3f);
    // The remaining limits are loose on purpose: with drag, gravity gives a y speed near -7.9 and
    // a fall of about 4.3, while z travels about 7.9. An x still at 1 shows that moving the
    // emitter to 50 did not carry the particle along.
    EXPECT_LT(p.velocity.y, -5);
    EXPECT_GT(p.position.z, 3 + 6);
    EXPECT_LT(p.position.z, 3 + 10);
    EXPECT_LT(p.position.y, 2 - 3);
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
    make([](auto& s) {
        s.speedMin = s.speedMax = 3;
        s.lifetimeMin = s.lifetimeMax = 0.5f;
    });
    system->emit(3);
    Time::setTimeScale(0);
    // Two seconds is four times the lifetime, so the particles would be gone if unscaled time
    // reached them. The exact comparison below also rules out a single step of ageing.
    world.advance(2.f);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_EQ(system->particles()[0].remainingLifetime, 0.5f);
    // The time scale is static state rather than part of this world, so the test puts it back
    // before it ends.
    Time::setTimeScale(1);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticles) {
    struct Case {
        ParticleSystem::Shape shape;
        float radius, coneAngle;
    };
    for (const Case& c : {Case{ParticleSystem::Shape::Point, 2, 0}, Case{ParticleSystem::Shape::Sphere, 2, 0},
                          Case{ParticleSystem::Shape::Cone, 0.5f, 20}}) {
        // Each pass calls make again, which points system at a new component, so particles of the
        // previous shape are not counted.
        make([&](auto& s) {
            s.shape = c.shape;
            s.radius = c.radius;
            s.coneAngle = c.coneAngle;
            s.speedMin = s.speedMax = 1;
            s.maxParticles = 200;
        });
        // Turning the emitter away from its default +z shows whether shapes follow its rotation
        // instead of the world axes.
        system->transform().setEulerAngles({0, 90, 0}); // forward is world +x
        system->emit(200);
        const Vector3 centre = system->transform().position();
        for (const Particle& p : system->particles()) {
            const Vector3 offset = p.position - centre;
            // Speed is fixed at 1, so the velocity is also the unit direction. That lets the cone
            // case compare velocity.x directly with the cosine of 20 degrees, about 0.94.
            EXPECT_NEAR(math::length(p.velocity), 1, 1e-4f);
            switch (c.shape) {
            case ParticleSystem::Shape::Point:
                EXPECT_LT(math::length(offset), 1e-5f);
                break;
            case ParticleSystem::Shape::Sphere:
                EXPECT_LE(math::length(offset), c.radius + 1e-4f);
                EXPECT_GE(glm::dot(offset, p.velocity), -1e-5f) << "sphere particles fly outwards";
                break;
            case ParticleSystem::Shape::Cone:
                EXPECT_LE(math::length(offset), c.radius + 1e-4f);
                EXPECT_NEAR(offset.x, 0, 1e-4f) << "released from the disc across the forward axis";
                EXPECT_GE(p.velocity.x, std::cos(20 * math::kDegToRad) - 1e-4f);
                break;
            }
        }
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheLifeRamps) {
    make([](auto& s) {
        s.lifetimeMin = s.lifetimeMax = 1;
        s.sizeMin = s.sizeMax = 2;
        s.endSizeFactor = 0;
        s.startColor = {1, 0, 0, 1};
        s.endColor = {0, 0, 1, 0};
    });
    system->emit(1);
    world.advance(0.5f);
    const Particle& p = system->particles().at(0);
    // Halfway through life the size is halfway from 2 to 2 * 0, and red, blue and alpha are each
    // halfway between their end values.
    EXPECT_NEAR(p.size, 1, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, DyingParticlesBurstIntoChildrenThatDoNotBurstAgain) {
    make([](auto& s) {
        s.lifetimeMin = s.lifetimeMax = 0.5f;
        s.speedMin = s.speedMax = 2;
        s.shape = ParticleSystem::Shape::Point;
        s.startColor = {0.2f, 0.9f, 0.4f, 1};
        // Equal start and end colours keep the ramp from changing the parent, so the colour at
        // death is known exactly.
        s.endColor = {0.2f, 0.9f, 0.4f, 1};
        s.burstOnDeath = 6;
        s.burstSpeed = 5;
        s.burstLifetime = 0.3f;
    });
    system->emit(2);
    world.advance(0.45f);
    // This must be a copy: the parents have left the system's own list by the time the children
    // are compared with them.
    const std::vector<Particle> parents = system->particles();
    world.advance(0.1f);
    ASSERT_EQ(system->particleCount(), 12);
    for (const Particle& child : system->particles()) {
        EXPECT_EQ(child.startLifetime, 0.3f);
        EXPECT_NEAR(math::length(child.velocity), 5, 1e-3f);
        EXPECT_NEAR(child.color.g, 0.9f, 1e-4f) << "children keep their parent's colour";
        float nearest = 1e9f;
        for (const Particle& parent : parents)
            nearest = std::min(nearest, math::distance(child.position, parent.position));
        // A parent moves at most 2 * 0.05 between the snapshot and its death at 0.5 s, and a child
        // at most 5 * 0.1 afterwards, so the limit is 0.6.
        EXPECT_LT(nearest, 2 * 0.05f + 5 * 0.1f) << "children start where a parent died";
    }
    // The children live 0.3 s, so all are gone by now. Had they burst in turn, a new generation
    // would still be alive.
    world.advance(0.4f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildrenOfADeathCanGoIntoAnotherSystem) {
    make([](auto& s) {
        s.lifetimeMin = s.lifetimeMax = 0.5f;
        s.burstOnDeath = 6;
        s.burstLifetime = 0.3f;
    });
    GameObject& other = world.scene().createObject("sparks");
    auto& sparks = other.addComponent<ParticleSystem>();
    sparks.settings.rateOverTime = 0;
    // With no rate and no automatic start, the second system holds only what the deaths send to
    // it.
    sparks.settings.playOnEnable = false;
    system->burstInto = &sparks;
    system->emit(2);
    world.advance(0.55f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(sparks.particleCount(), 12);
    world.advance(0.3f);
    EXPECT_EQ(sparks.particleCount(), 0) << "the sparks live their own lives and burst no further";
}

TEST_F(ParticleSystemTest, NeverExceedsMaxParticles) {
    make([](auto& s) {
        s.maxParticles = 5;
        s.rateOverTime = 100;
    });
    system->emit(20);
    world.advance(1.f);
    // The direct emit already fills all 5 places, and the 10 second lives free none of them while
    // the rate keeps asking for more.
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, SeedsIdentifyParticlesForTheirWholeLife) {
    make([](auto& s) { s.speedMin = s.speedMax = 1; });
    system->emit(40);
    std::set<std::uint32_t> seeds;
    for (const Particle& p : system->particles())
        seeds.insert(p.randomSeed);
    // A set drops duplicates, so 40 entries mean that no two particles share a seed.
    EXPECT_EQ(seeds.size(), 40u);
    world.advance(0.5f);
    std::set<std::uint32_t> later;
    for (const Particle& p : system->particles())
        later.insert(p.randomSeed);
    EXPECT_EQ(later, seeds);

    Particle copy[3];
    // The return value is the number copied, limited by the buffer here (3 of 40) and by the live
    // particles below (40 into 64).
    ASSERT_EQ(system->getParticles(copy, 3), 3);
    EXPECT_EQ(copy[2].randomSeed, system->particles()[2].randomSeed);
    EXPECT_EQ(copy[2].position, system->particles()[2].position);
    std::vector<Particle> all(64);
    EXPECT_EQ(system->getParticles(all.data(), 64), 40);
}

TEST(ParticleSeedTest, TheSameSeedGivesTheSameParticles) {
    // The lambda returns the particles by value, because the world that owns the system ends with
    // each call.
    auto run = [](std::uint64_t seed) {
        test::TestWorld w(seed);
        ParticleSystem* ps = nullptr;
        w.load([&](Scene& s) {
            ps = &s.createObject("effect").addComponent<ParticleSystem>();
            ps->settings.rateOverTime = 30;
        });
        w.advance(0.5f);
        return ps->particles();
    };
    const auto a = run(3), b = run(3), c = run(4);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].randomSeed, b[i].randomSeed);
    }
    EXPECT_NE(a.at(0).randomSeed, c.at(0).randomSeed);
}

TEST_F(ParticleSystemTest, ReactivationStartsAFreshEffect) {
    make([](auto& s) { s.bursts = {{0, 4}}; });
    world.frames(2);
    EXPECT_EQ(system->particleCount(), 4);
    system->gameObject().setActive(false);
    EXPECT_EQ(system->particleCount(), 0) << "a pooled effect leaves nothing behind";
    system->gameObject().setActive(true);
    world.frames(1);
    // Four rather than none shows that the burst at time zero fires again, so the cycle restarted
    // along with the particles.
    EXPECT_EQ(system->particleCount(), 4);
}

} // namespace
} // namespace ob
