// The space behind the play area: a field of stars and a faint nebula, both a few thousand
// triangles at most, so a software renderer draws them for almost nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ob {
class Material;
class Mesh;
} // namespace ob

namespace ob::art {

enum class SkyPart { Stars, Nebula };

class SkyArt {
public:
    static constexpr int kPartCount = 2;
    // Both parts lie on a sphere of this radius around their origin, gathered in a cap around +z:
    // the scene turns +z to where its camera looks and scales the sphere out beyond everything.
    static constexpr float kRadius = 100;
    static constexpr float kCapDegrees = 80;

    static const std::array<SkyPart, kPartCount>& parts();
    static std::string_view name(SkyPart part);

    // Stars: small tetrahedra, mostly dim white, a few tinted blue or gold and a few bright
    // enough to catch the bloom. Nebula: soft lenses whose colour fades to black at their rims,
    // drawn added onto the frame, nowhere brighter than a faint glow.
    static std::shared_ptr<Mesh> build(SkyPart part, std::uint32_t seed);
    static std::shared_ptr<const Mesh> mesh(SkyPart part, std::uint32_t seed = 0);
    // Stars are unlit; the nebula is additive, so its black rims add nothing.
    static std::shared_ptr<Material> material(SkyPart part);
};

} // namespace ob::art
