// Every piece of art in one list, for the tests that hold all of it to the same rules and for the
// preview tool that draws all of it. Game code asks the families (PlanetArt, ShipArt, ...) directly.
#pragma once

#include "art/ParticleArt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ob {
class Material;
class Mesh;
class Sprite;
class Texture;
} // namespace ob

namespace ob::art {

struct MeshEntry {
    std::string name;
    std::string family; // "Planet", "Nature", "Ship", "Enemy", "Sky", "Prop"
    int minTriangles = 0, maxTriangles = 0;
    std::function<std::shared_ptr<const Mesh>()> mesh; // the shared one
    std::function<std::shared_ptr<Mesh>(std::uint32_t)> build; // a new one for a seed
    bool seeded = false; // the seed changes the result
    std::function<std::shared_ptr<Material>()> material;
};

struct SpriteEntry {
    std::string name;
    int width = 0, height = 0;
    bool round = false; // its corners are fully transparent
    bool additive = false; // meant to be added onto the frame (white; alpha is the strength)
    std::function<std::shared_ptr<const Sprite>()> sprite;
    std::function<std::shared_ptr<Texture>()> build;
};

struct ParticleEntry {
    std::string name;
    std::function<ParticlePreset()> preset;
};

class Catalogue {
public:
    static const std::vector<MeshEntry>& meshes();
    static const std::vector<SpriteEntry>& sprites();
    static const std::vector<ParticleEntry>& particles();
};

} // namespace ob::art
