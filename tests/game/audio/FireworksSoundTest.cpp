// Firework sounds: the particle delta's cases, born and death sounds where the particles are and
// were, the sound objects going back to their pool, and the faults that are skipped with a warning.
#include "FireworkRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::game {
namespace {

// The seed is what the tracker knows a particle by; x only tells apart two states of the same
// seed.
Particle particle(std::uint32_t seed, float x = 0) {
    Particle p;
    p.randomSeed = seed;
    p.position = {x, 0, 0};
    return p;
}

std::vector<std::uint32_t> seeds(const std::vector<Particle>& list) {
    std::vector<std::uint32_t> out;
    for (const Particle& p : list)
        out.push_back(p.randomSeed);
    return out;
}

class FireworksSoundTest : public ::testing::Test {
protected:
    test::GameWorld world;
};

TEST_F(FireworksSoundTest, TheDeltaFollowsTheLiveParticlesFrameByFrame) {
    FireworkRig rig(world);
    FireworksSound& sound = rig.sound();
    using Seeds = std::vector<std::uint32_t>;
    struct Step {
        const char* what;
        std::vector<Particle> live;
        Seeds added;
        Seeds removed;
    };
    // The steps run in order on one tracker, so each row's expected delta depends on the rows
    // before it. Added seeds come in the order of the live list, removed ones in ascending order:
    // after 1, 3, 5, 7 and 42, a frame with 8 and 1 reports 3, 5, 7, 42 as gone.
    const std::vector<Step> steps = {
        {"five appear at once",
         {particle(9), particle(3), particle(7), particle(1), particle(5)},
         {9, 3, 7, 1, 5},
         {}},
        {"they live on", {particle(1), particle(3), particle(5), particle(7), particle(9)}, {}, {}},
        {"one's seed changes: the old goes, the new comes",
         {particle(1), particle(3), particle(5), particle(7), particle(42)},
         {42},
         {9}},
        {"a seed twice counts once", {particle(8, 1), particle(8, 2), particle(1)}, {8}, {3, 5, 7, 42}},
        {"nothing alive: every tracked one goes once, in the order of seeds", {}, {}, {1, 8}},
        {"and only once", {}, {}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const FireworksSound::ParticleDelta& delta = sound.trackParticles(step.live);
        EXPECT_EQ(seeds(delta.added), step.added);
        EXPECT_EQ(seeds(delta.removed), step.removed);
        // Afterwards exactly this frame's particles are tracked, each in its latest state.
        Seeds unique = seeds(step.live);
        // Sorting before std::unique is needed because it drops adjacent duplicates only: 8, 8, 1
        // becomes 1, 8, so two tracked particles are expected for three live ones.
        std::sort(unique.begin(), unique.end());
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        EXPECT_EQ(sound.trackedCount(), unique.size());
        for (const Particle& p : step.live)
            ASSERT_NE(sound.tracked(p.randomSeed), nullptr);
    }
    // The last step left nothing tracked, so seed 8 is new here and both of its states come from
    // this one call.
    sound.trackParticles({particle(8, 1), particle(8, 2)});
    EXPECT_EQ(sound.tracked(8)->position.x, 2) << "the later of two with one seed gives the state";
}

TEST_F(FireworksSoundTest, ARemovedParticleIsReportedAsLastSeen) {
    FireworkRig rig(world);
    FireworksSound& sound = rig.sound();
    sound.trackParticles({particle(4, 1)});
    // The same seed moves from x = 1 to x = 6 without a delta; the removal below must carry the 6,
    // which shows that the stored state is refreshed for particles that merely live on.
    sound.trackParticles({particle(4, 6)});
    const auto& delta = sound.trackParticles({});
    ASSERT_EQ(delta.removed.size(), 1u);
    EXPECT_EQ(delta.removed[0].position.x, 6);
}

TEST_F(FireworksSoundTest, FiveParticlesInAFrameMakeFiveBornSoundsWhereTheyAre) {
    // A single born clip makes the random choice certain, so the name can be checked. The pool
    // keeps its default of four copies, so the five sounds expected below also need it to grow by
    // one.
    FireworkRig rig(world, {.bornClips = 1});
    world.frames(1);
    rig.particles().emit(5);
    std::vector<Vector3> where;
    // Positions are noted before the frame that starts the sounds; the rig's zero speed keeps them
    // valid after it.
    for (const Particle& p : rig.particles().particles())
        where.push_back(p.position);
    world.frames(1);
    const std::vector<GameObject*> playing = rig.activeSounds();
    ASSERT_EQ(playing.size(), 5u);
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const auto* source = playing[i]->getComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(FireworkRig::clipOf(playing[i]), "born0") << "with one clip every born sound is that clip";
        // Any emitted position will do, because the order of the pool need not match the order of
        // the particles.
        EXPECT_TRUE(std::any_of(where.begin(), where.end(), [&](const Vector3& w) {
            return math::distance(w, playing[i]->transform().position()) < 1e-4f;
        }));
    }
}

TEST_F(FireworksSoundTest, ADeathSoundPlaysWhereTheParticleWasLastSeen) {
    FireworkRig rig(world, {.dieClips = 1});
    ParticleSystem::Settings& settings = rig.particles().settings;
    // At speed 4 for half a second the particle covers about 2 units, which sets its place of
    // death well apart from its place of birth.
    settings.speedMin = settings.speedMax = 4;
    settings.lifetimeMin = settings.lifetimeMax = 0.5f;
    world.frames(1);
    rig.particles().emit(1);
    // The seed is kept because the particle itself is gone by the time its death is checked.
    const std::uint32_t seed = rig.particles().particles()[0].randomSeed;
    world.frames(1);
    ASSERT_NE(rig.sound().tracked(seed), nullptr);
    Vector3 lastSeen{0, 0, 0};
    // The position is read before each frame runs, so when the seed vanishes lastSeen holds the
    // state from the last frame that tracked it. The limit of 60 frames, twice the lifetime at 60
    // fps, ends the loop if the particle is never dropped.
    for (int frame = 0; frame < 60 && rig.sound().tracked(seed); ++frame) {
        lastSeen = rig.sound().tracked(seed)->position;
        world.frames(1);
    }
    ASSERT_EQ(rig.sound().tracked(seed), nullptr);
    const std::vector<GameObject*> playing = rig.activeSounds();

    // Picked by clip name, since a born sound could be active in the pool as well.
    const auto death = std::find_if(playing.begin(), playing.end(),
                                    [](GameObject* o) { return FireworkRig::clipOf(o) == "die0"; });
    ASSERT_NE(death, playing.end());
    EXPECT_LT(math::distance((*death)->transform().position(), lastSeen), 1e-4f);
    EXPECT_GT(math::length(lastSeen), 0.5f) << "the particle moved before it died";
}

TEST_F(FireworksSoundTest, SoundObjectsGoBackToThePoolSoALongShowKeepsItBounded) {
    FireworkRig rig(world, {.poolSize = 4, .clipSeconds = 0.2f});
    ParticleSystem::Settings& settings = rig.particles().settings;
    settings.rateOverTime = 20;
    settings.lifetimeMin = settings.lifetimeMax = 0.3f;
    // 20 particles a second living 0.3 s make about six alive at once, so this cap never holds
    // back the emission.
    settings.maxParticles = 64;
    rig.particles().play();
    world.advance(60);
    // About eight sounds play at any moment (forty a second, each a fifth of a second); without
    // their return the pool would hold one copy for each of the 2400 sounds.
    EXPECT_LT(rig.poolSize(), 20u);
    // Once the show has stopped, one second is five times the length of a clip, enough for the
    // last sounds to end and their objects to be handed back.
    rig.particles().stop(true);
    world.advance(1);
    EXPECT_TRUE(rig.activeSounds().empty()) << "every sound object is free once its sound is over";
}

TEST_F(FireworksSoundTest, MissingClipsPoolOrSourceAreSkippedWithOneWarning) {
    struct Case {
        const char* what;
        FireworkOptions options;
        std::string warning;
    };
    // Each row takes away one thing the sounds depend on and leaves the other options at their
    // defaults, so the expected warning can have one cause only.
    const std::vector<Case> cases = {
        {"no born clips",
         {.bornClips = 0},
         "FireWorksSound on Firework: a list of clips is empty; those sounds are skipped"},
        {"no pool",
         {.pool = false},
         "FireWorksSound on Firework: no \"FireWorkSound\" pool; the sounds are skipped"},
        {"no source",
         {.audioSource = false},
         "FireWorksSound on Firework: the \"FireWorkSound\" pool's objects have no AudioSource; the sounds "
         "are skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world of its own for each case keeps the warnings of one row out of the count of the
        // next.
        test::GameWorld caseWorld;
        FireworkRig rig(caseWorld, c.options);
        caseWorld.frames(1);
        // Three particles mean three skipped sounds over the next two frames, yet the warning is
        // expected once. They live ten seconds, so no death sound gets involved.
        rig.particles().emit(3);
        caseWorld.frames(2);
        EXPECT_EQ(caseWorld.countLog(LogLevel::Warning, c.warning), 1);
        // Holds without a pool too: activeSounds() returns an empty list when the tag is not
        // found.
        EXPECT_TRUE(rig.activeSounds().empty());
    }
}

} // namespace
} // namespace ob::game
