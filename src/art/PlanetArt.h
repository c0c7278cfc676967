// The planets: faceted, displaced geodesic spheres with craters, mountains and barren vertex
// colours, made for the Planet shader, and the spots where nature objects stand on them.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ob {
class Material;
class Mesh;
} // namespace ob

namespace ob::art {

enum class PlanetLook { RockyDesert, Icy, Volcanic, Ochre, PurpleMoon, RustCanyon };

// A place on a planet's surface, in the planet's local space.
struct SurfaceSpot {
    Vector3 position{0, 0, 0}; // on the faceted surface itself
    Vector3 up{0, 1, 0}; // away from the planet's centre
    Quaternion rotation{1, 0, 0, 0}; // turns local +y to `up`, with a random turn about it
};

class PlanetArt {
public:
    static constexpr int kLookCount = 6;
    // Mean radius in mesh units; mountains rise and craters sink up to about a tenth of it.
    static constexpr float kRadius = 1;
    // Icosahedron edges are split this many times: 20 x 14 x 14 = 3920 facets.
    static constexpr int kFrequency = 14;

    static const std::array<PlanetLook, kLookCount>& looks();
    static std::string_view name(PlanetLook look);

    // A new mesh. Vertex colour: the barren colour. uv.x: the order in which the facet turns green,
    // patches spreading from a few seed regions, ragged by noise; spread evenly over the facets
    // from 0.06 to 0.94, so that with the shader's soft edge of 0.06 progress 0 is wholly barren,
    // 8 wholly green, and each step between greens the same area. uv.y: 0..1, the facet's height.
    static std::shared_ptr<Mesh> build(PlanetLook look, std::uint32_t seed);
    // The same, made once per look and seed and shared.
    static std::shared_ptr<const Mesh> mesh(PlanetLook look, std::uint32_t seed = 0);
    // A new Planet material at `progress` (each planet needs its own, as its progress is its own).
    static std::shared_ptr<Material> material(float progress = 0);

    // `count` spots spread evenly over the whole surface of mesh(look, seed): a Fibonacci lattice,
    // turned and jittered by the seed, each point dropped onto the facet below it.
    static std::vector<SurfaceSpot> surfaceSpots(PlanetLook look, int count, std::uint32_t seed = 0);
    // The spot of mesh(look, seed) straight out from the centre along `direction`, turned about its
    // up by `turnDegrees`: for placing things beside a spot, on the ground and not above it.
    static SurfaceSpot spotAt(PlanetLook look, const Vector3& direction, std::uint32_t seed = 0,
                              float turnDegrees = 0);
};

} // namespace ob::art
