// Planet generation: a height field over directions (noise, ridges, craters, volcanoes, terraces)
// sampled at the corners of a geodesic sphere, coloured per facet from its height and slope.
#include "art/PlanetArt.h"

#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/SeededRandom.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <map>
#include <numeric>
#include <stb_perlin.h>

namespace ob::art {

namespace {

// Turns a look and a seed into a coloured planet mesh, and finds places standing on that mesh. A
// recipe supplies the numbers for a look; the terrain draws its features from the seed and answers
// height queries by direction. Building samples the facet corners, rescales facet heights to 0..1,
// ranks the facets for greening, then colours and emits them. Finished meshes are cached by look
// and seed, and the surface spots are found by casting rays from the centre against that same
// cached mesh, so they agree with what is drawn.
constexpr float kGreenFirst = 0.06f, kGreenLast = 0.94f;

// The looks fill this with designated initialisers, which must follow declaration order, so moving
// a field here means moving it in each look that names it.
struct Recipe {
    std::string_view name;
    Color low, middle, high, peak; // barren ramp over height
    Color crater; // crater floors
    // Also the lava colour blended into calderas, whatever basinLevel is, so a look with volcanoes
    // needs it set or its calderas turn black.
    Color basin = Color::black(); // below basinLevel: salt flats, frozen seas, lava
    float basinLevel = -1; // in 0..1 of the height range; negative: none
    float noiseScale = 1.5f, noiseAmplitude = 0.04f;
    float ridgeScale = 2, ridgeAmplitude = 0; // positive: mountain ridges; negative: canyons
    int craters = 0;
    float craterSizeMin = 0.12f, craterSizeMax = 0.3f, craterDepth = 0.05f;
    int volcanoes = 0;
    float volcanoHeight = 0.1f;
    int terraces = 0; // mesas: heights drawn towards this many levels
    float colorJitter = 0.06f;
};

// Each look names only what it changes from Recipe's defaults.

// Rocky desert: sand lowlands, brown ridges, pale salt pans.
Recipe rockyDesert() {
    return {.name = "Rocky Desert",
            .low = {0.88f, 0.72f, 0.48f},
            .middle = {0.78f, 0.60f, 0.40f},
            .high = {0.60f, 0.46f, 0.34f},
            .peak = {0.92f, 0.86f, 0.74f},
            .crater = {0.66f, 0.52f, 0.38f},
            .basin = {0.94f, 0.89f, 0.76f},
            .basinLevel = 0.14f,
            .noiseScale = 1.6f,
            .noiseAmplitude = 0.045f,
            .ridgeScale = 2.2f,
            .ridgeAmplitude = 0.09f,
            .craters = 6,
            .craterSizeMax = 0.26f,
            .colorJitter = 0.03f};
}

// Icy: blue ice plains, white ridges, dark frozen seas.
Recipe icy() {
    return {.name = "Icy",
            .low = {0.60f, 0.76f, 0.90f},
            .middle = {0.80f, 0.89f, 0.96f},
            .high = {0.92f, 0.96f, 1.00f},
            .peak = {1.00f, 1.00f, 1.00f},
            .crater = {0.66f, 0.79f, 0.92f},
            .basin = {0.36f, 0.56f, 0.80f},
            .basinLevel = 0.2f,
            .noiseScale = 1.3f,
            .ridgeScale = 3.0f,
            .ridgeAmplitude = 0.08f,
            .craters = 3,
            .craterSizeMin = 0.10f,
            .craterSizeMax = 0.2f,
            .craterDepth = 0.04f,
            .colorJitter = 0.025f};
}

// Volcanic: basalt, rust peaks, lava lowlands and glowing calderas.
Recipe volcanic() {
    // The basin's red of 2.20 lies above 1 on purpose of brightness: scaling and blending here do
    // not clamp, so it reaches the vertex colours intact.
    return {.name = "Volcanic",
            .low = {0.22f, 0.18f, 0.18f},
            .middle = {0.30f, 0.25f, 0.23f},
            .high = {0.40f, 0.33f, 0.29f},
            .peak = {0.55f, 0.30f, 0.20f},
            .crater = {0.16f, 0.13f, 0.13f},
            .basin = {2.20f, 0.70f, 0.15f},
            .basinLevel = 0.12f,
            .noiseScale = 2.0f,
            .noiseAmplitude = 0.05f,
            .ridgeScale = 2.5f,
            .ridgeAmplitude = 0.04f,
            .craters = 2,
            .craterSizeMin = 0.10f,
            .craterSizeMax = 0.18f,
            .craterDepth = 0.04f,
            .volcanoes = 4,
            .volcanoHeight = 0.13f,
            .colorJitter = 0.04f};
}

// Ochre: orange mesas in terraces.
Recipe ochre() {
    return {.name = "Ochre",
            .low = {0.93f, 0.68f, 0.30f},
            .middle = {0.87f, 0.58f, 0.24f},
            .high = {0.74f, 0.46f, 0.20f},
            .peak = {0.98f, 0.84f, 0.54f},
            .crater = {0.78f, 0.50f, 0.22f},
            .noiseScale = 1.4f,
            .noiseAmplitude = 0.09f,
            .ridgeAmplitude = 0.03f,
            .craters = 2,
            .craterSizeMax = 0.2f,
            .craterDepth = 0.04f,
            .terraces = 5,
            .colorJitter = 0.03f};
}

// Purple moon: lilac dust, heavily cratered.
Recipe purpleMoon() {
    return {.name = "Purple Moon",
            .low = {0.44f, 0.35f, 0.58f},
            .middle = {0.56f, 0.45f, 0.70f},
            .high = {0.68f, 0.58f, 0.82f},
            .peak = {0.86f, 0.80f, 0.96f},
            .crater = {0.34f, 0.26f, 0.48f},
            .noiseScale = 2.0f,
            .noiseAmplitude = 0.025f,
            .craters = 18,
            .craterSizeMin = 0.09f,
            .craterSizeMax = 0.32f,
            .craterDepth = 0.06f,
            .colorJitter = 0.03f};
}

// Rust canyon: red plateaus cut by deep canyons.
Recipe rustCanyon() {
    return {.name = "Rust Canyon",
            .low = {0.40f, 0.13f, 0.10f},
            .middle = {0.64f, 0.24f, 0.16f},
            .high = {0.76f, 0.34f, 0.22f},
            .peak = {0.88f, 0.58f, 0.46f},
            .crater = {0.50f, 0.20f, 0.14f},
            .noiseScale = 1.8f,
            .noiseAmplitude = 0.03f,
            .ridgeScale = 1.6f,
            .ridgeAmplitude = -0.09f,
            .craters = 4,
            .craterSizeMin = 0.1f,
            .craterSizeMax = 0.22f,
            .colorJitter = 0.03f};
}

// In PlanetLook's order.
const Recipe& recipe(PlanetLook look) {
    // Built on the first call and kept until the program ends, which lets Terrain hold a reference
    // and name() return a view. The enum value is the index, so a new look needs its entry at the
    // matching place and a larger kLookCount.
    static const Recipe recipes[PlanetArt::kLookCount] = {rockyDesert(), icy(),        volcanic(),
                                                          ochre(),       purpleMoon(), rustCanyon()};
    return recipes[static_cast<int>(look)];
}

// Shared by craters and volcanoes. The depth is positive for both; Terrain::sample decides whether
// it digs or raises.
struct Feature {
    Vector3 center;
    float size; // angular radius, radians
    float depth; // crater depth or volcano height
};

struct Sample {
    float height = 0; // above the mean radius, in radii
    float crater = 0; // 0..1: how much of a crater floor this is
    float heat = 0; // 0..1: lava in a caldera
};

// All random draws happen in the constructor; sampling afterwards is a pure function of the
// direction, so the order in which corners are visited does not matter.
class Terrain {
public:
    // The draws come from one stream in a fixed order: offset, craters, volcanoes. An extra draw,
    // or one more crater in a recipe, changes everything drawn after it. The recipe is kept by
    // reference and must outlive the terrain.
    Terrain(const Recipe& recipe, std::uint64_t seed) : recipe_(recipe) {
        SeededRandom random(seed);
        offset_ = Vector3{random.range(-80.f, 80.f), random.range(-80.f, 80.f), random.range(-80.f, 80.f)};
        for (int i = 0; i < recipe.craters; ++i)
            craters_.push_back({random.onUnitSphere(),
                                random.range(recipe.craterSizeMin, recipe.craterSizeMax),
                                recipe.craterDepth * random.range(0.6f, 1.2f)});
        for (int i = 0; i < recipe.volcanoes; ++i)
            volcanoes_.push_back({random.onUnitSphere(), random.range(0.22f, 0.34f),
                                  recipe.volcanoHeight * random.range(0.7f, 1.1f)});
    }

    // Expects a unit direction. Layers are applied in order: noise, ridges, terraces, craters,
    // volcanoes. Terracing comes before the features so that bowls and cones keep their smooth
    // profiles.
    Sample sample(const Vector3& direction) const {
        Sample s;
        const Vector3 p = direction * recipe_.noiseScale + offset_;
        s.height = recipe_.noiseAmplitude * stb_perlin_fbm_noise3(p.x, p.y, p.z, 2.f, 0.5f, 4);
        if (recipe_.ridgeAmplitude != 0) {
            // The different share of the offset reads the ridges from another part of the noise,
            // so they do not simply follow the base hills.
            const Vector3 q = direction * recipe_.ridgeScale + offset_ * 0.7f;
            const float ridge = stb_perlin_ridge_noise3(q.x, q.y, q.z, 2.f, 0.5f, 1.f, 3);
            // Subtracting 0.45 lets ridges both raise and lower the ground. With Rust Canyon's
            // amplitude of -0.09, a ridge value of 0 lifts it by 0.0405 and a value of 0.8 cuts it
            // by 0.0315.
            s.height += recipe_.ridgeAmplitude * (ridge - 0.45f);
        }
        if (recipe_.terraces > 0) {
            // For Ochre the step is 2.4 * 0.09 / 5 = 0.0432. A height of 0.05 rounds to level
            // 0.0432 and is drawn four fifths of the way there, to about 0.0446, leaving mesas
            // slightly uneven.
            const float step = 2.4f * recipe_.noiseAmplitude / static_cast<float>(recipe_.terraces);
            const float level = std::round(s.height / step) * step;
            s.height = math::lerp(s.height, level, 0.8f);
        }
        for (const Feature& c : craters_) {
            // Distance in crater radii: 0 at the centre, 1 on the rim.
            const float d = angle(direction, c.center) / c.size;
            // The rim's outer slope has faded to exp(-4), about 0.02 of its height, by 1.4, so
            // stopping here leaves no visible step.
            if (d > 1.4f) continue;
            // Holding d at 0.45 or more flattens the bowl's floor at about 0.8 of the depth. The
            // parabola reaches 0 at d = 1, so the bowl joins the ground outside without a jump.
            const float floor = std::max(d, 0.45f);
            if (d < 1) s.height += c.depth * (floor * floor - 1);
            // A bell-shaped wall centred on d = 1, 0.4 of the depth high. It is added on both
            // sides of the edge.
            const float rim = (d - 1) / 0.2f;
            s.height += c.depth * 0.4f * std::exp(-rim * rim);
            // Full floor colour up to d = 0.6, fading to none at the rim. Overlapping craters add
            // up in height, but their colour takes the strongest so that it stays within 0..1.
            s.crater = std::max(s.crater, std::clamp((1 - d) / 0.4f, 0.f, 1.f));
        }
        for (const Feature& v : volcanoes_) {
            const float d = angle(direction, v.center) / v.size;
            // Needed for more than speed: beyond the foot 1 - d is negative, and pow of a negative
            // base with exponent 1.4 is not a number.
            if (d >= 1) continue;
            s.height += v.depth * std::pow(1 - d, 1.4f);
            // Sinks a caldera into the cone's tip. The centre ends at 1 - 0.6 = 0.4 of the
            // volcano's height, while the caldera's edge at d = 0.22 stands at about 0.71.
            if (d < 0.22f) s.height -= v.depth * 0.6f * (0.22f - d) / 0.22f;
            // Full lava up to d = 0.15, fading to none at 0.3, so some glow spills over the
            // caldera's edge at 0.22.
            s.heat = std::max(s.heat, std::clamp((0.3f - d) / 0.15f, 0.f, 1.f));
        }
        return s;
    }

private:
    // Both vectors must be unit length. The clamp catches rounding that pushes the dot product
    // just past 1, where acos would give not a number.
    static float angle(const Vector3& a, const Vector3& b) {
        return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
    }

    const Recipe& recipe_;
    Vector3 offset_{0, 0, 0};
    std::vector<Feature> craters_;
    std::vector<Feature> volcanoes_;
};

// Leaves alpha alone and does not clamp, so bright lava stays above 1.
Color scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Colour stops sit at 0, 0.35, 0.75 and 1. For example t = 0.55 is halfway between middle and
// high.
Color ramp(const Recipe& r, float t) {
    if (t < 0.35f) return math::lerp(r.low, r.middle, t / 0.35f);
    if (t < 0.75f) return math::lerp(r.middle, r.high, (t - 0.35f) / 0.4f);
    return math::lerp(r.high, r.peak, (t - 0.75f) / 0.25f);
}

// The look takes part in the seed, so the same seed gives each look its own terrain rather than
// one shape recoloured.
std::uint64_t planetSeed(PlanetLook look, std::uint32_t seed) {
    return mixSeed(0x504C414E4554ull + static_cast<std::uint64_t>(look), seed);
}

// Where the green starts and the order in which it spreads: the distance to the nearest of a few
// seed regions (later ones start later), made ragged by noise.
std::vector<float> greeningOrder(const std::vector<Vector3>& centers, const std::vector<float>& heights,
                                 std::uint64_t seed) {
    // Both inputs hold one entry per facet in the same order, and the result keeps that order.
    // Heights are expected in 0..1.
    SeededRandom random(mixSeed(seed, 0x475245454Eull));
    struct Region {
        Vector3 center;
        float delay;
    };
    // Delays are in the unit of the distances below, where 1 is half way round the planet: a delay
    // of 0.2 holds a region back until the first one's front has gone about 36 degrees.
    const Region regions[3] = {{random.onUnitSphere(), 0.f},
                               {random.onUnitSphere(), random.range(0.15f, 0.25f)},
                               {random.onUnitSphere(), random.range(0.3f, 0.4f)}};
    const Vector3 offset{random.range(-50.f, 50.f), random.range(-50.f, 50.f), random.range(-50.f, 50.f)};
    std::vector<float> key(centers.size());
    for (std::size_t i = 0; i < centers.size(); ++i) {
        const Vector3 c = glm::normalize(centers[i]);
        // Larger than any real value, which is at most 1 plus a delay of 0.4.
        float best = 10;
        for (const Region& region : regions) {
            const float distance = std::acos(std::clamp(glm::dot(c, region.center), -1.f, 1.f)) / math::kPi;
            best = std::min(best, distance + region.delay);
        }
        const Vector3 p = c * 3.f + offset;
        // Low ground greens a little earlier: the whole height range counts as much as 0.08 of the
        // way to the far side, about 14 degrees. Noise must be added before ranking, as only the
        // order of the keys survives.
        key[i] = best + 0.16f * stb_perlin_fbm_noise3(p.x, p.y, p.z, 2.f, 0.5f, 3) + 0.08f * heights[i];
    }
    // Ranks make the order uniform over the facets, so each step of progress greens the same area.
    std::vector<std::size_t> order(centers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so facets with equal keys keep their order and the result does not depend on the
    // library's sort.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    // The shader blends over uv.x +- 0.06, so the order spans 0.06..0.94: progress 0 is wholly
    // barren and 8 wholly green.
    std::vector<float> rank(centers.size());
    // The half step centres each rank in its slot: of 3920 facets the first gets about 0.0601 and
    // the last about 0.9399. With no facets the loop is skipped, and with it the division.
    for (std::size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = kGreenFirst + (kGreenLast - kGreenFirst) * (static_cast<float>(r) + 0.5f) /
                                           static_cast<float>(order.size());
    return rank;
}

// Distance along `direction` from the centre to the mesh, or a negative value when it misses.
float castFromCenter(const Mesh& mesh, const Vector3& direction) {
    // Tests each triangle with the Möller-Trumbore method, the ray starting at the origin. The
    // result is a true distance only for a unit direction, and the cost grows with the number of
    // facets.
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    float nearest = -1;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]].position;
        const Vector3& b = vertices[indices[i + 1]].position;
        const Vector3& c = vertices[indices[i + 2]].position;
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        // The ray runs parallel to the facet, or the facet has no area. Taking the absolute value
        // accepts facets of either winding.
        if (std::abs(det) < 1e-12f) continue;
        // Origin minus corner a, the origin being the planet's centre.
        const Vector3 t = -a;
        const float u = glm::dot(t, p) / det;
        // The small tolerance keeps a ray through a shared edge or corner from slipping between
        // the neighbouring facets.
        if (u < -1e-5f || u > 1 + 1e-5f) continue;
        const Vector3 q = glm::cross(t, e1);
        const float v = glm::dot(direction, q) / det;
        if (v < -1e-5f || u + v > 1 + 1e-5f) continue;
        const float distance = glm::dot(e2, q) / det;
        // A negative distance is a facet on the far side, behind the ray; of those ahead the
        // closest wins.
        if (distance > 0 && (nearest < 0 || distance < nearest)) nearest = distance;
    }
    return nearest;
}

SurfaceSpot spotOn(const Mesh& surface, const Vector3& direction, float turnDegrees) {
    // Needs a unit direction, since it also becomes the spot's up. A ray that hits nothing falls
    // back to the mean radius, so a spot always gets a position.
    float distance = castFromCenter(surface, direction);
    if (distance <= 0) distance = PlanetArt::kRadius;
    SurfaceSpot spot;
    spot.position = direction * distance;
    spot.up = direction;
    // The right-hand turn applies first, spinning the object about its own up; the other then
    // tilts that up onto the direction. Swapped, the spin would be about the planet's y axis and
    // tip the object over.
    spot.rotation = glm::rotation(math::kUp, direction) * math::angleAxis(turnDegrees, math::kUp);
    return spot;
}

} // namespace

const std::array<PlanetLook, PlanetArt::kLookCount>& PlanetArt::looks() {
    static const std::array<PlanetLook, kLookCount> all = {PlanetLook::RockyDesert, PlanetLook::Icy,
                                                           PlanetLook::Volcanic,    PlanetLook::Ochre,
                                                           PlanetLook::PurpleMoon,  PlanetLook::RustCanyon};
    return all;
}

std::string_view PlanetArt::name(PlanetLook look) {
    return recipe(look).name;
}

// The recipe, terrain, greening and colour jitter all derive from one mixed seed, so the same look
// and seed rebuild the same planet.
std::shared_ptr<Mesh> PlanetArt::build(PlanetLook look, std::uint32_t seed) {
    const Recipe& r = recipe(look);
    const std::uint64_t mixed = planetSeed(look, seed);
    const Terrain terrain(r, mixed);
    const auto facets = MeshBuilder::geodesicFacets(kFrequency);

    // Corners first: every facet sharing a corner sees the same sample.
    struct Facet {
        Vector3 corner[3];
        Sample sample; // averaged over the corners
    };
    std::vector<Facet> placed;
    placed.reserve(facets.size());
    // Keyed by exact coordinates, so sharing relies on neighbouring facets giving identical floats
    // for a common corner. The 3920 facets have 11760 corners but only 1962 distinct points.
    std::map<std::array<float, 3>, Sample> samples;
    for (const auto& facet : facets) {
        Facet f;
        for (int i = 0; i < 3; ++i) {
            const Vector3& d = facet[i];
            auto [it, inserted] = samples.try_emplace({d.x, d.y, d.z});
            if (inserted) it->second = terrain.sample(d);
            const Sample& s = it->second;
            // Corners move only along their own direction, so a height of 0.05 puts one at radius
            // 1.05 and sideways positions stay those of the sphere.
            f.corner[i] = d * (kRadius * (1 + s.height));
            f.sample.height += s.height / 3;
            f.sample.crater += s.crater / 3;
            f.sample.heat += s.heat / 3;
        }
        placed.push_back(f);
    }

    float lowest = 1e9f, highest = -1e9f;
    for (const Facet& f : placed) {
        lowest = std::min(lowest, f.sample.height);
        highest = std::max(highest, f.sample.height);
    }
    // The lower bound avoids dividing by zero on a perfectly flat planet.
    const float span = std::max(highest - lowest, 1e-6f);

    // From here on centers, heights, green and placed share one facet index.
    std::vector<Vector3> centers;
    std::vector<float> heights;
    centers.reserve(placed.size());
    heights.reserve(placed.size());
    for (const Facet& f : placed) {
        centers.push_back((f.corner[0] + f.corner[1] + f.corner[2]) / 3.f);
        heights.push_back((f.sample.height - lowest) / span);
    }
    const std::vector<float> green = greeningOrder(centers, heights, mixed);

    // A stream of its own, so changing the colour draws leaves terrain and greening untouched.
    SeededRandom jitter(mixSeed(mixed, 0x4A4954ull));
    MeshBuilder builder;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Facet& f = placed[i];
        const float t = heights[i];
        const Vector3 normal =
            glm::normalize(glm::cross(f.corner[1] - f.corner[0], f.corner[2] - f.corner[0]));
        // 0 for a facet facing straight outwards, nearing 1 for a cliff. The absolute value is
        // needed because the corners' winding is not settled until orientedTriangle.
        const float slope = 1 - std::abs(glm::dot(normal, glm::normalize(centers[i])));
        Color color = ramp(r, t);
        color = math::lerp(color, r.crater, f.sample.crater * 0.75f);
        // Steeper facets are darker, down to a floor of 0.85: a slope of 0.1 gives 0.92, and from
        // 0.1875 on the floor holds.
        color = scaled(color, std::max(0.85f, 1 - slope * 0.8f));
        color = scaled(color, 1 + r.colorJitter * (jitter.value() * 2 - 1));
        // Replaces the colour outright, dropping crater tint and slope shading so that seas and
        // flats look even, with half the usual jitter. The extra draw shifts the jitter of the
        // facets after it.
        if (r.basinLevel > 0 && t < r.basinLevel)
            color = scaled(r.basin, 1 + r.colorJitter * (jitter.value() - 0.5f));
        // Comes last so that lava covers whatever was chosen above.
        if (f.sample.heat > 0) color = math::lerp(color, r.basin, f.sample.heat);
        builder.setColor(color);
        builder.setUv({green[i], t});
        // The planet is centred on the origin, so a facet's centre doubles as its outward
        // direction.
        builder.orientedTriangle(f.corner[0], f.corner[1], f.corner[2], centers[i]);
    }
    return builder.build();
}

std::shared_ptr<const Mesh> PlanetArt::mesh(PlanetLook look, std::uint32_t seed) {
    static std::map<std::pair<int, std::uint32_t>, std::shared_ptr<const Mesh>> cache;
    // A missing entry is inserted as null, which marks it as not built yet. Entries are not
    // removed, so each look and seed used keeps its mesh in memory.
    auto& slot = cache[{static_cast<int>(look), seed}];
    if (!slot) slot = build(look, seed);
    return slot;
}

std::shared_ptr<Material> PlanetArt::material(float progress) {
    return Materials::planet(progress);
}

std::vector<SurfaceSpot> PlanetArt::surfaceSpots(PlanetLook look, int count, std::uint32_t seed) {
    std::vector<SurfaceSpot> spots;
    // Also keeps zero out of the divisions by count below.
    if (count <= 0) return spots;
    const std::shared_ptr<const Mesh> surface = mesh(look, seed);
    // The count is part of the seed, so asking for more spots gives a new layout, not the old one
    // with additions.
    SeededRandom random(mixSeed(planetSeed(look, seed), 0x53504F54ull + static_cast<std::uint64_t>(count)));
    // A random turn of the whole lattice, so the poles are nowhere special.
    const Quaternion turn = glm::normalize(Quaternion(random.range(-1.f, 1.f), random.range(-1.f, 1.f),
                                                      random.range(-1.f, 1.f), random.range(-1.f, 1.f)));
    // Each spot's share of the unit sphere's area 4 pi, taken as a square: 100 spots give about
    // 0.35 radians, or 20 degrees.
    const float spacing = std::sqrt(4 * math::kPi / static_cast<float>(count)); // radians between neighbours
    // The golden angle, about 2.4 radians. Successive points turned by it do not line up in
    // spokes.
    const float golden = math::kPi * (3 - std::sqrt(5.f));
    spots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Equal steps in y cut a sphere into bands of equal area, which makes the spread even. The
        // half step keeps points off the poles: a count of 4 gives 0.75, 0.25, -0.25 and -0.75.
        const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float ring = std::sqrt(std::max(0.f, 1 - y * y));
        const float a = golden * static_cast<float>(i);
        Vector3 direction = turn * Vector3{ring * std::cos(a), y, ring * std::sin(a)};
        // Jitter within a fifth of the spacing keeps neighbours well apart while breaking the pattern.
        const Vector3 side =
            glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? math::kUp : math::kRight));
        // With side this spans the plane touching the sphere at the point. Side is built from
        // another axis when the direction is close to vertical, where a cross product with up
        // would vanish.
        const Vector3 other = glm::cross(direction, side);
        const float jitterAngle = random.range(0.f, 2 * math::kPi);
        // An angle, not a length: stepping tan(angle) along the tangent plane and normalising
        // tilts the direction by exactly that angle.
        const float jitterAmount = random.range(0.f, 0.2f * spacing);
        direction =
            glm::normalize(direction + (side * std::cos(jitterAngle) + other * std::sin(jitterAngle)) *
                                           std::tan(jitterAmount));
        spots.push_back(spotOn(*surface, direction, random.range(0.f, 360.f)));
    }
    return spots;
}

SurfaceSpot PlanetArt::spotAt(PlanetLook look, const Vector3& direction, std::uint32_t seed,
                              float turnDegrees) {
    // The direction may have any length except zero, which cannot be normalised.
    return spotOn(*mesh(look, seed), glm::normalize(direction), turnDegrees);
}

} // namespace ob::art
