// Particle presets, run in the engine's own particle system: one-shot effects are over before their
// pooled object hides itself (2 s), no preset runs out of room, and everything fades out instead of
// popping.
#include "art/Catalogue.h"
#include "art/ParticleArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ob::art {

static void PrintTo(const ParticleEntry& entry, std::ostream* out) {
    *out << entry.name;
}

namespace {

class ParticlePresetTest : public ::testing::TestWithParam<ParticleEntry> {};

TEST_P(ParticlePresetTest, RangesAreOrderedAndPositive) {
    const ParticlePreset p = GetParam().preset();
    ASSERT_TRUE(p.material);
    EXPECT_TRUE(p.material->texture()) << "particles are drawn with a soft texture";
    const auto& s = p.settings;
    EXPECT_GT(s.lifetimeMin, 0);
    EXPECT_LE(s.lifetimeMin, s.lifetimeMax);
    EXPECT_LE(s.speedMin, s.speedMax);
    EXPECT_GT(s.sizeMin, 0);
    EXPECT_LE(s.sizeMin, s.sizeMax);
    EXPECT_GT(s.endSizeFactor, 0);
    EXPECT_GT(s.duration, 0);
    EXPECT_TRUE(s.endColor.a == 0 || s.endSizeFactor <= 0.2f) << "fades or shrinks away instead of popping";
}

// Runs the preset in a real particle system for three seconds at 60 frames per second.
struct Simulation {
    int peak = 0; // most particles alive at once
    int aliveAtTwoSeconds = 0;
    int capacity = 0;
};

Simulation simulate(const ParticlePreset& preset) {
    test::TestWorld world(11);
    ParticleSystem* system = nullptr;
    world.load([&](Scene& scene) {
        GameObject& effect = scene.createObject("effect");
        effect.setActive(false); // settings first, as a pooled effect has them before it shows
        system = &effect.addComponent<ParticleSystem>();
        system->settings = preset.settings;
        system->material = preset.material;
        effect.setActive(true);
    });
    Simulation result;
    result.capacity = preset.settings.maxParticles;
    for (int frame = 1; frame <= 180; ++frame) {
        world.frames(1);
        result.peak = std::max(result.peak, system->particleCount());
        if (frame == 120) result.aliveAtTwoSeconds = system->particleCount();
    }
    return result;
}

TEST_P(ParticlePresetTest, NeverRunsOutOfRoom) {
    const Simulation r = simulate(GetParam().preset());
    EXPECT_GT(r.peak, 0) << "emits nothing";
    EXPECT_LT(r.peak, r.capacity) << "particles would be dropped";
}

std::string entryName(const ::testing::TestParamInfo<ParticleEntry>& info) {
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParticlePresetTest, ::testing::ValuesIn(Catalogue::particles()),
                         entryName);

TEST(ParticleArtTest, OneShotsAreOverBeforeTheirEffectHides) {
    // A pooled effect hides itself two seconds after it is shown.
    int oneShots = 0;
    for (const ParticleEntry& entry : Catalogue::particles()) {
        const ParticlePreset preset = entry.preset();
        if (preset.settings.looping) continue;
        ++oneShots;
        EXPECT_EQ(simulate(preset).aliveAtTwoSeconds, 0) << entry.name;
    }
    EXPECT_GT(oneShots, 0);
}

TEST(ParticleArtTest, FireworkRocketsBurstWhenTheyDie) {
    const ParticlePreset preset = ParticleArt::preset(ParticleEffect::Firework);
    const float rocketsPerSecond = preset.settings.rateOverTime + 1 / preset.settings.duration;
    // Far more particles than rockets alone could ever be.
    EXPECT_GT(static_cast<float>(simulate(preset).peak), 3 * rocketsPerSecond * preset.settings.lifetimeMax);
}

TEST(ParticleArtTest, FireworksBurstInTheirOwnHue) {
    const auto red = ParticleArt::firework(0), blue = ParticleArt::firework(0.66f);
    EXPECT_GT(red.settings.burstOnDeath, 0);
    EXPECT_GT(red.settings.startColor.r, red.settings.startColor.b);
    EXPECT_GT(blue.settings.startColor.b, blue.settings.startColor.r);
    EXPECT_EQ(red.material, blue.material);
}

TEST(ParticleArtTest, ApplyCopiesThePreset) {
    ParticleSystem system;
    ParticleArt::apply(system, ParticleEffect::HitSpark);
    const auto preset = ParticleArt::preset(ParticleEffect::HitSpark);
    EXPECT_EQ(system.material, preset.material);
    EXPECT_EQ(system.settings.maxParticles, preset.settings.maxParticles);
    EXPECT_EQ(system.settings.gravity, preset.settings.gravity);
}

} // namespace
} // namespace ob::art
