// Particle presets fit the pooled effects that carry them: one-shot effects are over before their
// object hides itself (2 s), every preset has room for all the particles it can have alive, and
// everything fades out instead of popping.
#include "art/Catalogue.h"
#include "art/ParticleArt.h"
#include "engine/render/Material.h"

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

TEST_P(ParticlePresetTest, HasRoomForEveryLiveParticle) {
    const auto s = GetParam().preset().settings;
    int burst = 0;
    for (const auto& b : s.bursts)
        burst += b.count;
    const float perSecond = s.rateOverTime + static_cast<float>(burst) / s.duration;
    const float alive = static_cast<float>(burst) + s.rateOverTime * s.lifetimeMax;
    const float children =
        perSecond * s.burstLifetime * static_cast<float>(s.burstOnDeath) + static_cast<float>(s.burstOnDeath);
    EXPECT_GE(static_cast<float>(s.maxParticles), alive + (s.burstOnDeath > 0 ? children : 0));
}

std::string entryName(const ::testing::TestParamInfo<ParticleEntry>& info) {
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ParticlePresetTest, ::testing::ValuesIn(Catalogue::particles()),
                         entryName);

TEST(ParticleArtTest, OneShotsEndBeforeTheirEffectHides) {
    int oneShots = 0;
    for (const ParticleEntry& entry : Catalogue::particles()) {
        const auto s = entry.preset().settings;
        if (s.looping) continue;
        ++oneShots;
        EXPECT_EQ(s.rateOverTime, 0) << entry.name << " releases its particles in bursts";
        ASSERT_FALSE(s.bursts.empty()) << entry.name;
        float last = 0;
        for (const auto& b : s.bursts)
            last = std::max(last, b.time);
        EXPECT_LE(last + s.lifetimeMax, 2.f) << entry.name;
    }
    EXPECT_GT(oneShots, 0);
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
