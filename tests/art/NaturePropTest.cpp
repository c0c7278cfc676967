// Nature objects stand on their pivot and grow up +y; pickups tumble about their centre; the
// blast and the rings keep the colour properties the game drives.
#include "art/NatureArt.h"
#include "art/PropArt.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace ob::art {
namespace {

class NatureKindTest : public ::testing::TestWithParam<NatureKind> {};

// Several seeds are tried because the limits must hold for whatever shape a seed produces, not
// just for one lucky build.
TEST_P(NatureKindTest, StandsOnItsPivotOneToThreeUnitsTall) {
    for (std::uint32_t seed : {0u, 1u, 5u}) {
        const Bounds& b = NatureArt::mesh(GetParam(), seed)->bounds();
        // The base sits 0.05 below the pivot with almost no tolerance, so kinds can be swapped
        // without shifting their height. The limits on max.y count from the pivot, not from that
        // base.
        EXPECT_NEAR(b.min.y, -0.05f, 1e-5f) << "seed " << seed;
        EXPECT_GE(b.max.y, 0.9f) << "seed " << seed;
        EXPECT_LE(b.max.y, 3.0f) << "seed " << seed;
        // Roughly above the pivot, so scaling from zero grows it in place.
        EXPECT_LT(std::abs(b.center().x), 0.5f);
        EXPECT_LT(std::abs(b.center().z), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NatureKindTest, ::testing::ValuesIn(NatureArt::kinds()),
                         [](const auto& instance) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique within the suite; the enum's number gives both as long as
                             // kinds() has no repeats.
                             return std::to_string(static_cast<int>(instance.param));
                         });

// The set drops repeats, so its size reaches kKindCount only when 40 successive indices have met
// that many different kinds. The second check asks twice with the same arguments: the choice must
// not depend on earlier calls.
TEST(NatureArtTest, KindForIndexMixesEveryKind) {
    std::set<NatureKind> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(NatureArt::kindForIndex(i, 3));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(NatureArt::kKindCount));
    EXPECT_EQ(NatureArt::kindForIndex(5, 2), NatureArt::kindForIndex(5, 2));
}

class PickupTest : public ::testing::TestWithParam<Prop> {};

TEST_P(PickupTest, IsAboutOneUnitAcrossAroundItsCentre) {
    const Bounds& b = PropArt::mesh(GetParam())->bounds();
    // Takes the longest side, so a long thin pickup is judged by its length.
    const float size = std::max({b.size().x, b.size().y, b.size().z});
    EXPECT_GT(size, 0.6f);
    EXPECT_LT(size, 1.4f);
    EXPECT_LT(glm::length(b.center()), 0.15f) << "it would wobble as it tumbles";
}

INSTANTIATE_TEST_SUITE_P(Pickups, PickupTest,
                         ::testing::Values(Prop::Ammo, Prop::Energy, Prop::SlowMotion, Prop::HazardBarrel,
                                           Prop::NuclearBomb),
                         [](const auto& instance) {
                             return std::to_string(static_cast<int>(instance.param));
                         });

TEST(PropArtTest, BlastShowsTheExploderTintThatHasNoAlpha) {
    // The game tints the blast (75, 0, 130, 0); alpha-driven blends would show nothing of it.
    const auto material = PropArt::material(Prop::Blast);
    EXPECT_EQ(material->kind(), ShaderKind::Shield);
    // The channels are far above 1 and must come back exactly, so the material may not clamp or
    // rescale them.
    EXPECT_EQ(material->color(), (Color{75, 0, 130, 0}));
}

TEST(PropArtTest, RingGlowsThroughItsEmission) {
    const auto material = PropArt::material(Prop::Ring);
    // Checked before the colour is read: a negative result would mean that the material lacks the
    // property.
    ASSERT_GE(material->findProperty("_EmissionColor"), 0);
    const Color glow = material->getColor(Material::emissionColorId());
    EXPECT_GT(glow.r + glow.g + glow.b, 1.f);
    const Bounds& ring = PropArt::mesh(Prop::Ring)->bounds();
    // The mesh is centred on the origin, so max.x is the outer radius, allowed from 1.01 to 1.05.
    EXPECT_NEAR(ring.max.x, 1.03f, 0.02f);
    EXPECT_LT(ring.size().z, 0.1f) << "the ring lies across +z";
}

} // namespace
} // namespace ob::art
