// The player's ship: its body (nose along local +z), shield shell, engine flames and laser beam,
// with the places where the muzzle and the flames sit.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string_view>

namespace ob {
class Material;
class Mesh;
} // namespace ob

namespace ob::art {

enum class ShipPart { Body, Shield, Flame, LaserBeam };

// Suggested local offsets of the ship's child objects, in the body's space.
struct ShipMounts {
    Vector3 muzzle{0, 0, 0}; // the gun's aim point at the nose; the laser beam starts here too
    Vector3 flame{0, 0, 0}; // the flame object's origin, behind the engines
};

class ShipArt {
public:
    static constexpr int kPartCount = 4;
    // The shield is a sphere around the ship's origin, so it may spin about any axis in place.
    static constexpr float kShieldRadius = 1.75f;
    // The beam's radius at scale 1; its length is 1 along +z, for the game to scale.
    static constexpr float kLaserRadius = 0.09f;

    static const std::array<ShipPart, kPartCount>& parts();
    static std::string_view name(ShipPart part);
    static ShipMounts mounts();

    // Body: lit, white hull with teal accents, about 2.4 long and 2.6 across the wings.
    // Shield: a faceted geodesic shell (Shield shader), faceted so its spin shows.
    // Flame: two additive cones running back along -z from the flame mount, white-hot to red.
    // LaserBeam: an additive core and sheath from the origin to z = 1.
    static std::shared_ptr<Mesh> build(ShipPart part);
    static std::shared_ptr<const Mesh> mesh(ShipPart part);
    // The shared material of a part.
    static std::shared_ptr<Material> material(ShipPart part);
};

} // namespace ob::art
