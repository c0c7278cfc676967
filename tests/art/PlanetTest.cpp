// Planets: distinct looks, a greening order that spreads in patches and covers the surface evenly,
// and placement spots that lie on the surface and spread over all of it.
#include "art/MeshChecks.h"
#include "art/PlanetArt.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ob::art {
namespace {

// Measures generated planets from the outside. Meshes are cut into triangles whose colour,
// greening order and height are compared across the surface, and placement spots are checked
// against the mesh built from the same look and seed, because both must describe the same ground.
// The mesh tests go through facets() and the spread test through angleBetween(). Two parameterised
// suites repeat the checks, one for the looks PlanetArt lists and one for chosen combinations of
// look, spot count and seed. Tests pass nothing to each other, so each asks PlanetArt again for
// what it needs.
struct Facet {
    Vector3 center;
    Color color;
    // x is the facet's place in the greening order (low turns green first), y its height in the
    // relief.
    Vector2 uv;
};

// Colour and uv come from the first corner alone, so a mesh must give all three corners of a
// triangle the same values for a facet to stand for its whole area.
std::vector<Facet> facets(const Mesh& mesh) {
    std::vector<Facet> out;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    // Writing the bound as t + 2 < size keeps an empty index list from wrapping below zero and
    // skips an incomplete last triangle.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3)
        out.push_back({(v[i[t]].position + v[i[t + 1]].position + v[i[t + 2]].position) / 3.f, v[i[t]].color,
                       v[i[t]].uv});
    return out;
}

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
// clamp prevents that. The result is in radians, from 0 to pi.
float angleBetween(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f));
}

// Each look is reduced to its mean facet colour, every facet counting equally whatever its size.
// Two looks pass when those means lie more than 0.08 apart in RGB space, so a difference in
// pattern alone is not enough.
TEST(PlanetTest, EveryLookDiffersFromEveryOther) {
    std::vector<Color> average;
    for (PlanetLook look : PlanetArt::looks()) {
        Color sum{0, 0, 0, 0};
        const auto all = facets(*PlanetArt::mesh(look));
        for (const Facet& f : all)
            sum = {sum.r + f.color.r, sum.g + f.color.g, sum.b + f.color.b, 0};
        const float n = static_cast<float>(all.size());
        average.push_back({sum.r / n, sum.g / n, sum.b / n, 1});
    }
    // Starting b at a + 1 visits each pair once and never compares a look with itself. Averages
    // were pushed in the order of looks(), so the same index finds the name.
    for (std::size_t a = 0; a < average.size(); ++a)
        for (std::size_t b = a + 1; b < average.size(); ++b) {
            const Vector3 d{average[a].r - average[b].r, average[a].g - average[b].g,
                            average[a].b - average[b].b};
            EXPECT_GT(glm::length(d), 0.08f) << PlanetArt::name(PlanetArt::looks()[a]) << " looks like "
                                             << PlanetArt::name(PlanetArt::looks()[b]);
        }
}

class PlanetLookTest : public ::testing::TestWithParam<PlanetLook> {};

TEST_P(PlanetLookTest, GreensEvenlyFromBarrenToFull) {
    const auto all = facets(*PlanetArt::mesh(GetParam()));
    // The shader greens uv.x below progress / 8 with a soft edge of 0.06 on each side.
    for (const Facet& f : all) {
        // Together with the next check this keeps uv.x within 0.06 to 0.94, leaving room for the
        // soft edge at both ends of the progress scale.
        EXPECT_GE(f.uv.x - 0.06f, 0.f) << "green at progress 0";
        EXPECT_LE(f.uv.x + 0.06f, 1.f) << "not green at progress 8";
        EXPECT_GE(f.uv.y, 0.f);
        EXPECT_LE(f.uv.y, 1.f);
    }
    // Each step of progress greens the same share of the surface.
    for (float progress : {2.f, 4.f, 6.f}) {
        const float threshold = progress / 8;
        const auto greened =
            std::count_if(all.begin(), all.end(), [&](const Facet& f) { return f.uv.x < threshold; });
        // Assumes uv.x is spread evenly over the 0.88 between 0.06 and 0.94. Progress 4 gives (0.5
        // - 0.06) / 0.88 = 0.5 of the facets, progress 2 gives 0.19 / 0.88, about 0.216.
        const float expected = (threshold - 0.06f) / 0.88f;
        EXPECT_NEAR(static_cast<float>(greened) / static_cast<float>(all.size()), expected, 0.01f)
            << progress;
    }
}

// Sums the uv.x difference between each facet and its nearest neighbour, then between each facet
// and an unrelated one. The search compares every facet with every other, so its cost grows with
// the square of the facet count.
TEST_P(PlanetLookTest, GreenSpreadsInPatchesNotSpeckles) {
    const auto all = facets(*PlanetArt::mesh(GetParam()));
    // Neighbouring facets turn green at nearly the same moment; random pairs do not.
    double neighbourGap = 0, randomGap = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The starting candidate must not be the facet itself: its distance of zero could never be
        // beaten and the gap would always be 0.
        std::size_t nearest = i == 0 ? 1 : 0;
        for (std::size_t j = 0; j < all.size(); ++j)
            if (j != i &&
                glm::length(all[j].center - all[i].center) < glm::length(all[nearest].center - all[i].center))
                nearest = j;
        neighbourGap += std::abs(all[i].uv.x - all[nearest].uv.x);
        // The partner comes from index arithmetic instead of a random generator, so the sum is the
        // same on every run.
        randomGap += std::abs(all[i].uv.x - all[(i * 7919 + 13) % all.size()].uv.x);
    }
    // With uv.x spread evenly over 0.88, random pairs differ by about 0.88 / 3 = 0.29 on average,
    // so neighbours may differ by roughly 0.044.
    EXPECT_LT(neighbourGap, randomGap * 0.15);
}

TEST_P(PlanetLookTest, HeightCoordinateFollowsTheRelief) {
    const auto all = facets(*PlanetArt::mesh(GetParam()));
    // uv.y rises with the distance from the centre (a rank correlation over the facets).
    double meanHeight = 0, meanRadius = 0;
    for (const Facet& f : all) {
        meanHeight += f.uv.y;
        meanRadius += glm::length(f.center);
    }
    meanHeight /= static_cast<double>(all.size());
    meanRadius /= static_cast<double>(all.size());
    // These sums are not divided by the facet count because it cancels out in the quotient below,
    // which is 1 when height rises in a straight line with radius and 0 when the two are
    // unrelated.
    double covariance = 0, heightSpread = 0, radiusSpread = 0;
    for (const Facet& f : all) {
        const double h = f.uv.y - meanHeight, r = glm::length(f.center) - meanRadius;
        covariance += h * r;
        heightSpread += h * h;
        radiusSpread += r * r;
    }
    EXPECT_GT(covariance / std::sqrt(heightSpread * radiusSpread), 0.9);
    const Bounds& b = PlanetArt::mesh(GetParam())->bounds();
    // Half the width of the bounding box stands in for the radius; the tolerance leaves room for
    // relief.
    EXPECT_NEAR(b.size().x * 0.5f, PlanetArt::kRadius, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Looks, PlanetLookTest, ::testing::ValuesIn(PlanetArt::looks()),
                         [](const auto& instance) {
                             // Test names may hold only letters, digits and underscores, so the
                             // look's enum number serves as the name.
                             return std::to_string(static_cast<int>(instance.param));
                         });

struct SpotCase {
    PlanetLook look;
    int count;
    std::uint32_t seed;
};

class SurfaceSpotTest : public ::testing::TestWithParam<SpotCase> {};

TEST_P(SurfaceSpotTest, SpotsStandOnTheSurfaceFacingOutwards) {
    const SpotCase& c = GetParam();
    // The mesh must get the same seed as the spots, or the relief under them would be a different
    // one.
    const auto mesh = PlanetArt::mesh(c.look, c.seed);
    const auto spots = PlanetArt::surfaceSpots(c.look, c.count, c.seed);
    ASSERT_EQ(static_cast<int>(spots.size()), c.count);
    for (const SurfaceSpot& spot : spots) {
        EXPECT_LT(test::distanceToSurface(*mesh, spot.position), 1e-4f);
        EXPECT_NEAR(glm::length(spot.up), 1, 1e-4f);
        // A dot product of 0.9999 allows about 0.8 degrees between up and the direction away from
        // the planet's centre; up does not follow the slope of the facet.
        EXPECT_GT(glm::dot(spot.up, glm::normalize(spot.position)), 0.9999f);
        const Vector3 turnedUp = spot.rotation * Vector3{0, 1, 0};
        EXPECT_LT(glm::length(turnedUp - spot.up), 1e-3f);
    }
}

// Feeding a spot's own up direction to spotAt() must return the same position, so the two ways of
// finding a spot agree.
TEST_P(SurfaceSpotTest, SpotsBesideASpotStandOnTheSurfaceToo) {
    const SpotCase& c = GetParam();
    const auto mesh = PlanetArt::mesh(c.look, c.seed);
    const auto spots = PlanetArt::surfaceSpots(c.look, c.count, c.seed);
    for (std::size_t i = 0; i + 1 < spots.size(); ++i) {
        const SurfaceSpot again = PlanetArt::spotAt(c.look, spots[i].up, c.seed);
        EXPECT_LT(glm::length(again.position - spots[i].position), 1e-4f);
        // Halfway to the next spot the ground is elsewhere: the spot follows it, up and down.
        const Vector3 between = glm::normalize(spots[i].up + spots[i + 1].up);
        // The direction is scaled by 3 to show that only where it points matters, not its length.
        const SurfaceSpot beside = PlanetArt::spotAt(c.look, between * 3.f, c.seed, 40);
        EXPECT_LT(test::distanceToSurface(*mesh, beside.position), 1e-4f);
        EXPECT_GT(glm::dot(beside.up, between), 0.9999f);
        EXPECT_LT(glm::length(beside.rotation * Vector3{0, 1, 0} - beside.up), 1e-3f);
    }
}

TEST_P(SurfaceSpotTest, SpotsSpreadOverTheWholeSurface) {
    const SpotCase& c = GetParam();
    const auto spots = PlanetArt::surfaceSpots(c.look, c.count, c.seed);
    // Side of a square holding one spot's share of the unit sphere's area 4 pi, taken as an angle.
    // For 15 spots it is sqrt(12.57 / 15), about 0.92, so spots must be over 0.46 apart and no
    // probe 1.01 or more from its nearest spot.
    const float spacing = std::sqrt(4 * math::kPi / static_cast<float>(c.count));
    // Larger than pi, the widest possible angle, so the first pair always replaces it.
    float closest = 10;
    for (std::size_t i = 0; i < spots.size(); ++i)
        for (std::size_t j = i + 1; j < spots.size(); ++j)
            closest = std::min(closest, angleBetween(spots[i].position, spots[j].position));
    EXPECT_GT(closest, 0.5f * spacing) << "two spots crowd each other";
    // No part of the sphere is far from every spot.
    float emptiest = 0;
    const int probes = 400;
    for (int k = 0; k < probes; ++k) {
        // Equal steps in y cut a sphere into bands of equal area, so the probes cover it evenly.
        // The half step keeps them off the poles: y runs from 0.9975 down to -0.9975.
        const float y = 1 - 2 * (static_cast<float>(k) + 0.5f) / probes;
        const float r = std::sqrt(1 - y * y), a = 2.39996f * static_cast<float>(k);
        const Vector3 probe{r * std::cos(a), y, r * std::sin(a)};
        float nearest = 10;
        for (const SurfaceSpot& spot : spots)
            nearest = std::min(nearest, angleBetween(probe, spot.position));
        emptiest = std::max(emptiest, nearest);
    }
    EXPECT_LT(emptiest, 1.1f * spacing) << "a region of the planet has no spot";
}

TEST_P(SurfaceSpotTest, SpotsAreFixedBySeed) {
    const SpotCase& c = GetParam();
    const auto a = PlanetArt::surfaceSpots(c.look, c.count, c.seed);
    const auto b = PlanetArt::surfaceSpots(c.look, c.count, c.seed);
    const auto other = PlanetArt::surfaceSpots(c.look, c.count, c.seed + 1);
    // Stops the test here on a mismatch, since the loop below indexes both lists by the size of
    // the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a.front().position, other.front().position);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SurfaceSpotTest,
    ::testing::Values(SpotCase{PlanetLook::RockyDesert, 15, 0}, SpotCase{PlanetLook::Icy, 24, 3},
                      SpotCase{PlanetLook::Volcanic, 40, 0}, SpotCase{PlanetLook::Ochre, 31, 9},
                      SpotCase{PlanetLook::PurpleMoon, 20, 0}, SpotCase{PlanetLook::RustCanyon, 36, 5}),
    [](const auto& instance) { return "Case" + std::to_string(instance.index); });

// The two materials must be separate objects, since progress is stored in the material and a
// shared one would green both planets together. Without an argument progress starts at 0.
TEST(PlanetTest, EachPlanetGetsItsOwnPlanetMaterial) {
    const auto a = PlanetArt::material(), b = PlanetArt::material(3);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind(), ShaderKind::Planet);
    EXPECT_FLOAT_EQ(a->getFloat(Material::progressId()), 0);
    EXPECT_FLOAT_EQ(b->getFloat(Material::progressId()), 3);
}

} // namespace
} // namespace ob::art
