// The enemy ship: an angular crimson hull with pincers, separate propulsor pods, a spinning
// three-barrel rotor, and a shield shell of its kind's shape, with the parts' asleep and awake places.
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

enum class EnemyPart { Body, PropulsorLeft, PropulsorRight, Weapon, Shield };

// The shape of a shield, one per enemy kind, so that kinds differ by more than their colour and a
// shield keeps its kind's outline as it pales to white. The bubble is EnemyPart::Shield.
enum class EnemyShell {
    Bubble, // round
    Crystal, // a tall six-sided gem, pointed above and below
    Block, // a cube with bevelled edges, on its corner and tipped to show its top
    Mine, // a ball bristling with spikes
    Comet, // a round head trailing a long tail towards the nose
};

// Local offsets of the enemy's child objects in the body's space (nose along +z). Asleep, the
// propulsors and the weapon are drawn in against the hull; awake they stand out.
struct EnemyMounts {
    Vector3 propulsorLeftAwake{0, 0, 0}, propulsorLeftAsleep{0, 0, 0};
    Vector3 propulsorRightAwake{0, 0, 0}, propulsorRightAsleep{0, 0, 0};
    Vector3 weaponAwake{0, 0, 0}, weaponAsleep{0, 0, 0};
    Vector3 aim{0, 0, 0}; // in front of the barrels when awake; shots leave along +z
};

class EnemyArt {
public:
    static constexpr int kPartCount = 5;
    static constexpr int kShellCount = 5;
    static constexpr float kShieldRadius = 1.6f;

    static const std::array<EnemyPart, kPartCount>& parts();
    static std::string_view name(EnemyPart part);
    static EnemyMounts mounts();

    // Each propulsor's origin is its pod's centre; the weapon's origin lies on its spin axis (its
    // local z), so turning it about z spins it in place.
    static std::shared_ptr<Mesh> build(EnemyPart part);
    static std::shared_ptr<const Mesh> mesh(EnemyPart part);
    // The shared material of a part; the shield's "mainColor" is the generic kind's green, which
    // the game replaces per kind on its own copy.
    static std::shared_ptr<Material> material(EnemyPart part);

    // Shells are made as the viewer sees them: +z away from the viewer, +y up and +x to the right
    // on screen, the way a sleeping enemy's nose points. Each leaves room for the whole ship.
    static const std::array<EnemyShell, kShellCount>& shells();
    static std::string_view name(EnemyShell shell);
    static std::shared_ptr<Mesh> build(EnemyShell shell);
    static std::shared_ptr<const Mesh> mesh(EnemyShell shell);
};

} // namespace ob::art
