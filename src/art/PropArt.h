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
    // The colour the exploder's blast is given by the game (far above 1 on purpose); the blast's
    // vertex colours are scaled down so that this tint lands on a bright violet.
    static constexpr float kBlastTintScale = 1.0f / 100.0f;

    static const std::array<Prop, kPropCount>& props();
    static std::string_view name(Prop prop);

    // Ring: a torus of radius 1 around local +z (lying in the xy plane), thin and faceted; its lit
    // material glows through "_EmissionColor", which the ring controller cycles.
    // Pickups (Ammo, Energy, SlowMotion, HazardBarrel, NuclearBomb): about one unit across,
    // centred on their origin so they tumble in place.
    // ShockWave, Blast: faceted spheres of radius 1, for the game to scale.
    static std::shared_ptr<Mesh> build(Prop prop);
    static std::shared_ptr<const Mesh> mesh(Prop prop);
    // The shared material of a prop. The blast's is additive with "mainColor" set to the
    // exploder's colour; the ring's is lit with a teal "_EmissionColor".
    static std::shared_ptr<Material> material(Prop prop);
};

} // namespace ob::art
