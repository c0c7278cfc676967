// Trees and plants that grow back on a restored planet. Each stands with its pivot at its base and
// grows along local +y, one to three units tall before the game scales it; the base reaches 0.05
// below the pivot so that it never floats over a sloping facet.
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

enum class PlanetLook;

enum class NatureKind { Pine, RoundTree, Palm, Cactus, Bush, Flower, Mushroom, Crystal };

class NatureArt {
public:
    static constexpr int kKindCount = 8;

    static const std::array<NatureKind, kKindCount>& kinds();
    static std::string_view name(NatureKind kind);

    // A new mesh; the seed varies its proportions, lean and colours a little.
    static std::shared_ptr<Mesh> build(NatureKind kind, std::uint32_t seed);
    // The same, made once per kind and seed and shared.
    static std::shared_ptr<const Mesh> mesh(NatureKind kind, std::uint32_t seed = 0);
    // The shared material of a kind (lit vertex colours; crystals also glow).
    static std::shared_ptr<Material> material(NatureKind kind);
    // The kind of a planet's i-th nature object, cycling through a mix that suits the planet.
    static NatureKind kindFor(PlanetLook look, int index);
};

} // namespace ob::art
