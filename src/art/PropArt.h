// Props of the game scene: the hue-cycling rings, the pickups that enemies drop, the nuclear bomb
// with its shock wave, and the exploder's swelling blast.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace ob {
class Material;
class Mesh;
} // namespace ob

namespace ob::art {

enum class Prop { Ring, Ammo, Energy, SlowMotion, HazardBarrel, NuclearBomb, ShockWave, Blast };

class PropArt {
public:
    static constexpr int kPropCount = 8;

    static const std::array<Prop, kPropCount>& props();
    static std::string_view name(Prop prop);

    // Ring: a fine torus of radius 1 around local +z (lying in the xy plane); its additive
    // material glows through "_EmissionColor", which the ring controller cycles.
    // Pickups (Ammo, Energy, SlowMotion, HazardBarrel, NuclearBomb): about one unit across,
    // centred on their origin so they tumble in place.
    // ShockWave, Blast: faceted spheres of radius 1, for the game to scale.
    static std::shared_ptr<Mesh> build(Prop prop);
    static std::shared_ptr<const Mesh> mesh(Prop prop);
    // The shared material of a prop. The blast's is a shield shell in the exploder's colour, like
    // the exploder's own shield: the game gives it (75, 0, 130, 0), far above 1 with no alpha,
    // which only a shell that ignores alpha shows (as a saturated magenta glow); the ring's is
    // additive with a teal "_EmissionColor".
    static std::shared_ptr<Material> material(Prop prop);
};

} // namespace ob::art
