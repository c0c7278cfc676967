// A planet drawn flat for the interface: its own mesh, greened as far as its progress, lit from
// the upper left like the game's sun, as a round picture with a clear background.
#pragma once

#include "art/PlanetArt.h"

#include <cstdint>
#include <memory>

namespace ob {
class Sprite;
class Texture;
struct Vertex;
} // namespace ob

namespace ob::art {

class PlanetPortrait {
public:
    // A new `size` x `size` picture of mesh(look, seed) at `progress` (0..1 of its surface green).
    static std::shared_ptr<Texture> build(PlanetLook look, std::uint32_t seed, float progress,
                                          int size = 192);
    // The same as a sprite, made once per look, seed and whole percent of progress.
    static std::shared_ptr<const Sprite> sprite(PlanetLook look, std::uint32_t seed, float progress);
    // A facet's colour before lighting at `progress`, from its first corner (barren or green).
    static Color surface(const Vertex& first, float progress);
};

} // namespace ob::art
