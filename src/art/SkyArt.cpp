// Stars scattered over a cap of the sky and a nebula of overlapping soft lenses along a band.
#include "art/SkyArt.h"

#include "art/MadeOnce.h"
#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/SeededRandom.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>

namespace ob::art {

namespace {

constexpr int kStars = 700;
constexpr int kNebulaLenses = 16;
constexpr int kLensSides = 14;

// A unit direction within `capDegrees` of +z, spread evenly over the cap's area.
Vector3 inCap(SeededRandom& random, float capDegrees) {
    const float lowest = std::cos(capDegrees * math::kDegToRad);
    const float z = random.range(lowest, 1.f);
    const float around = random.range(0.f, 2 * math::kPi);
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    return {ring * std::cos(around), ring * std::sin(around), z};
}

// Two unit vectors across `direction`.
void across(const Vector3& direction, Vector3& u, Vector3& v) {
    u = glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? math::kUp : math::kRight));
    v = glm::cross(direction, u);
}

Color scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

void star(MeshBuilder& b, SeededRandom& random) {
    const Vector3 at = inCap(random, SkyArt::kCapDegrees) * SkyArt::kRadius;
    // Most stars are faint specks; one in twelve is large and bright enough to bloom a little.
    const bool bright = random.value() < 1.f / 12.f;
    const float size = bright ? random.range(0.24f, 0.34f) : random.range(0.11f, 0.19f);
    const float unit = random.value();
    const float strength = bright ? random.range(1.5f, 2.2f) : 0.4f + 0.6f * unit * unit;
    const float hue = random.value();
    Color tint{0.92f, 0.94f, 1.0f};
    if (hue < 0.15f)
        tint = {0.7f, 0.82f, 1.2f};
    else if (hue < 0.28f)
        tint = {1.1f, 0.92f, 0.66f};
    b.setColor(scaled(tint, strength));
    // A tetrahedron turned at random, so neighbouring specks do not share one silhouette.
    Vector3 u, v;
    const Vector3 axis = random.onUnitSphere();
    across(axis, u, v);
    const Vector3 corners[4] = {at + axis * size, at + (u * 0.943f - axis * 0.333f) * size,
                                at + (u * -0.471f + v * 0.816f - axis * 0.333f) * size,
                                at + (u * -0.471f - v * 0.816f - axis * 0.333f) * size};
    const int faces[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 1}, {1, 3, 2}};
    for (const auto& f : faces) {
        const Vector3 middle = (corners[f[0]] + corners[f[1]] + corners[f[2]]) / 3.f;
        b.orientedTriangle(corners[f[0]], corners[f[1]], corners[f[2]], middle - at);
    }
}

// A facet with a colour per corner, turned so that it faces along `outward`.
void shaded(MeshBuilder& b, const Vector3& p0, const Vector3& p1, const Vector3& p2, const Color& c0,
            const Color& c1, const Color& c2, const Vector3& outward) {
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) < 0)
        b.triangle(p0, p2, p1, c0, c2, c1);
    else
        b.triangle(p0, p1, p2, c0, c1, c2);
}

// A thin lens across `direction`: its face towards the sphere's centre glows `core` in the middle,
// dims over a ragged inner ring and fades to black at a ragged rim; its back is black.
void lens(MeshBuilder& b, SeededRandom& random, const Vector3& direction, float angle, const Color& core) {
    Vector3 u, v;
    across(direction, u, v);
    const Vector3 centre = direction * SkyArt::kRadius;
    const float reach = SkyArt::kRadius * std::tan(angle);
    const Vector3 front = centre - direction * (reach * 0.02f);
    const Vector3 back = centre + direction * (reach * 0.02f);
    Vector3 inner[kLensSides], outer[kLensSides];
    const float turn = random.range(0.f, 2 * math::kPi);
    for (int k = 0; k < kLensSides; ++k) {
        const float a = turn + 2 * math::kPi * static_cast<float>(k) / kLensSides;
        const Vector3 out = u * std::cos(a) + v * std::sin(a);
        inner[k] = centre + out * (reach * random.range(0.3f, 0.5f));
        outer[k] = centre + out * (reach * random.range(0.75f, 1.2f));
    }
    const Color black{0, 0, 0, 1};
    const Color middle = scaled(core, 0.45f);
    for (int k = 0; k < kLensSides; ++k) {
        const int n = (k + 1) % kLensSides;
        shaded(b, front, inner[k], inner[n], core, middle, middle, -direction);
        shaded(b, inner[k], outer[k], outer[n], middle, black, black, -direction);
        shaded(b, inner[k], outer[n], inner[n], middle, black, middle, -direction);
        shaded(b, back, outer[k], outer[n], black, black, black, direction);
    }
}

std::shared_ptr<Mesh> stars(std::uint32_t seed) {
    SeededRandom random(mixSeed(0x535441525Full, seed));
    MeshBuilder b;
    for (int i = 0; i < kStars; ++i)
        star(b, random);
    return b.build();
}

std::shared_ptr<Mesh> nebula(std::uint32_t seed) {
    SeededRandom random(mixSeed(0x4E4542554C41ull, seed));
    // Violet, magenta, teal and deep blue, all faint: the nebula sits behind everything and must
    // never compete with the ships or reach the bloom.
    const Color palette[] = {
        {0.10f, 0.035f, 0.16f}, {0.13f, 0.03f, 0.09f}, {0.02f, 0.08f, 0.11f}, {0.03f, 0.045f, 0.14f}};
    // The lenses follow a band that crosses the cap at a slant, bunched and varied in size.
    const float slant = random.range(0.f, math::kPi);
    const Vector3 along{std::cos(slant), std::sin(slant), 0};
    const Vector3 side{-along.y, along.x, 0};
    MeshBuilder b;
    for (int i = 0; i < kNebulaLenses; ++i) {
        const float t = random.range(-1.f, 1.f);
        const float swing = random.range(-0.16f, 0.16f) + 0.12f * std::sin(t * 2.6f);
        const Vector3 direction = glm::normalize(math::kForward + along * std::tan(t * 0.9f) + side * swing);
        const Color core = scaled(palette[random.range(0, 4)], random.range(0.6f, 1.2f));
        lens(b, random, direction, random.range(0.09f, 0.24f), core);
    }
    return b.build();
}

} // namespace

const std::array<SkyPart, SkyArt::kPartCount>& SkyArt::parts() {
    static const std::array<SkyPart, kPartCount> all = {SkyPart::Stars, SkyPart::Nebula};
    return all;
}

std::string_view SkyArt::name(SkyPart part) {
    return part == SkyPart::Stars ? "Sky Stars" : "Sky Nebula";
}

std::shared_ptr<Mesh> SkyArt::build(SkyPart part, std::uint32_t seed) {
    return part == SkyPart::Stars ? stars(seed) : nebula(seed);
}

std::shared_ptr<const Mesh> SkyArt::mesh(SkyPart part, std::uint32_t seed) {
    static std::map<std::pair<int, std::uint32_t>, std::shared_ptr<const Mesh>> cache;
    auto& slot = cache[{static_cast<int>(part), seed}];
    if (!slot) slot = madeOnce(build(part, seed));
    return slot;
}

std::shared_ptr<Material> SkyArt::material(SkyPart part) {
    static std::shared_ptr<Material> starMaterial = Materials::unlit();
    static std::shared_ptr<Material> nebulaMaterial = Materials::additive();
    return part == SkyPart::Stars ? starMaterial : nebulaMaterial;
}

} // namespace ob::art
