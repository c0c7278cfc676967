// How the ships' parts fit together: noses forward, flames and beams where the game mounts them,
// shields around everything, enemy parts that draw in and spin in place.
#include "art/ShipArt.h"

#include "art/EnemyArt.h"
#include "art/MeshChecks.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ob::art {
namespace {

// Checks that separately built ship parts fit once mounted, using mesh bounds, vertex distances
// and the mount points of ShipArt and EnemyArt. Forward is +z and each part is modelled around its
// own origin, so a part must be shifted by its mount before it is compared with another.
// farthestVertex() does this through its offset and gives the radius around the ship's origin that
// a shield has to exceed. The player's ship comes first, then the enemy, whose parts have one
// mount for sleeping and one for awake.
float farthestVertex(const Mesh& mesh, const Vector3& offset = {0, 0, 0}) {
    float farthest = 0;
    for (const Vertex& v : mesh.vertices())
        farthest = std::max(farthest, glm::length(v.position + offset));
    return farthest;
}

// Points exactly on a face count as inside.
bool inside(const Bounds& b, const Vector3& p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y && p.z >= b.min.z &&
           p.z <= b.max.z;
}

TEST(ShipArtTest, NosePointsForwardWithTheMuzzleAtItsTip) {
    const Bounds& body = ShipArt::mesh(ShipPart::Body)->bounds();
    const ShipMounts mounts = ShipArt::mounts();
    EXPECT_GT(body.max.z, -body.min.z) << "the nose reaches further forward than the tail back";
    // Only the side towards the hull is limited: the muzzle may sit up to 0.05 behind the tip or
    // anywhere ahead of it, so shots do not start inside the nose. The flame mount mirrors this at
    // the tail.
    EXPECT_GE(mounts.muzzle.z, body.max.z - 0.05f);
    EXPECT_LE(mounts.flame.z, body.min.z + 0.05f);
    EXPECT_NEAR(body.center().x, 0, 1e-3f) << "left and right are mirror images";
}

// The flame's origin is its root: nothing may reach forward of it into the hull, and the tip must
// lie more than half a unit behind.
TEST(ShipArtTest, FlameRunsBackFromItsMount) {
    const Bounds& flame = ShipArt::mesh(ShipPart::Flame)->bounds();
    EXPECT_LE(flame.max.z, 1e-4f);
    EXPECT_LT(flame.min.z, -0.5f);
}

// Starting at z = 0 with length 1, the beam reaches exactly as far as its z scale says; a scale of
// 20 makes it 20 units long.
TEST(ShipArtTest, LaserBeamIsOneUnitAlongForward) {
    const Bounds& beam = ShipArt::mesh(ShipPart::LaserBeam)->bounds();
    EXPECT_NEAR(beam.min.z, 0, 1e-5f);
    EXPECT_NEAR(beam.max.z, 1, 1e-5f);
    float radius = 0;
    // The distance from the z axis ignores z, so this finds the beam's thickest point anywhere
    // along its length.
    for (const Vertex& v : ShipArt::mesh(ShipPart::LaserBeam)->vertices())
        radius = std::max(radius, std::hypot(v.position.x, v.position.y));
    EXPECT_NEAR(radius, ShipArt::kLaserRadius, 1e-4f);
    EXPECT_NEAR(beam.center().y, 0, 1e-3f);
}

TEST(ShipArtTest, ShieldEnclosesTheShip) {
    // Compares spheres around the common origin, so the body stays covered however the ship and
    // its shield are turned against each other.
    EXPECT_LT(farthestVertex(*ShipArt::mesh(ShipPart::Body)),
              test::innerRadius(*ShipArt::mesh(ShipPart::Shield)));
}

TEST(ShipArtTest, PartsUseTheirShaders) {
    EXPECT_EQ(ShipArt::material(ShipPart::Body)->kind(), ShaderKind::Lit);
    EXPECT_EQ(ShipArt::material(ShipPart::Shield)->kind(), ShaderKind::Shield);
    EXPECT_EQ(ShipArt::material(ShipPart::Flame)->kind(), ShaderKind::Additive);
    EXPECT_EQ(ShipArt::material(ShipPart::LaserBeam)->kind(), ShaderKind::Additive);
    EXPECT_EQ(EnemyArt::material(EnemyPart::Shield)->kind(), ShaderKind::Shield);
    EXPECT_EQ(EnemyArt::material(EnemyPart::Body)->kind(), ShaderKind::Lit);
}

// The weapon is measured in its own space, around the axis it turns on, while the aim point and
// the mounts are in the ship's space.
TEST(EnemyArtTest, WeaponSpinsInPlaceAndAimsPastItsBarrels) {
    const Bounds& weapon = EnemyArt::mesh(EnemyPart::Weapon)->bounds();
    const EnemyMounts mounts = EnemyArt::mounts();
    // Turning about local z keeps a part in place only if it is centred on that axis.
    float offAxis = 0;
    for (const Vertex& v : EnemyArt::mesh(EnemyPart::Weapon)->vertices())
        offAxis = std::max(offAxis, std::hypot(v.position.x, v.position.y));
    EXPECT_LT(offAxis, 0.35f);
    EXPECT_NEAR((weapon.min.x + weapon.max.x) * 0.5f, 0, 0.05f);
    // Adding the awake mount brings the barrel tips into the ship's space. Aim must lie beyond
    // them, and straight ahead of the mount as the next two checks require.
    EXPECT_GT(mounts.aim.z, mounts.weaponAwake.z + weapon.max.z);
    EXPECT_NEAR(mounts.aim.x, mounts.weaponAwake.x, 1e-5f);
    EXPECT_NEAR(mounts.aim.y, mounts.weaponAwake.y, 1e-5f);
}

TEST(EnemyArtTest, PropulsorsAreMirrorImagesThatDrawIn) {
    const Bounds& left = EnemyArt::mesh(EnemyPart::PropulsorLeft)->bounds();
    const Bounds& right = EnemyArt::mesh(EnemyPart::PropulsorRight)->bounds();
    // Mirroring swaps the ends of the range: if the right part spans x 1 to 3, the left must span
    // -3 to -1, so its minimum pairs with the other's maximum.
    EXPECT_NEAR(left.min.x, -right.max.x, 1e-5f);
    EXPECT_NEAR(left.max.x, -right.min.x, 1e-5f);
    EXPECT_NEAR(left.max.z, right.max.z, 1e-5f);
    const EnemyMounts m = EnemyArt::mounts();
    // Left is negative x, so waking moves both propulsors away from the middle and sleeping draws
    // them in, without either crossing the centre line.
    EXPECT_LT(m.propulsorLeftAwake.x, m.propulsorLeftAsleep.x);
    EXPECT_GT(m.propulsorRightAwake.x, m.propulsorRightAsleep.x);
    EXPECT_LT(m.propulsorLeftAsleep.x, 0);
    EXPECT_GT(m.propulsorRightAsleep.x, 0);
    // Asleep, the weapon is tucked inside the hull.
    EXPECT_TRUE(inside(EnemyArt::mesh(EnemyPart::Body)->bounds(), m.weaponAsleep));
}

// Each part is shifted to its asleep mount first. The body needs no offset, as it sits at the
// origin the shield is measured from.
TEST(EnemyArtTest, ShieldEnclosesTheSleepingShip) {
    const EnemyMounts m = EnemyArt::mounts();
    const float inner = test::innerRadius(*EnemyArt::mesh(EnemyPart::Shield));
    EXPECT_LT(farthestVertex(*EnemyArt::mesh(EnemyPart::Body)), inner);
    EXPECT_LT(farthestVertex(*EnemyArt::mesh(EnemyPart::PropulsorLeft), m.propulsorLeftAsleep), inner);
    EXPECT_LT(farthestVertex(*EnemyArt::mesh(EnemyPart::PropulsorRight), m.propulsorRightAsleep), inner);
    EXPECT_LT(farthestVertex(*EnemyArt::mesh(EnemyPart::Weapon), m.weaponAsleep), inner);
}

// Adds up the four hull parts; the shield is not counted. The lower limit catches parts that come
// out nearly empty.
TEST(EnemyArtTest, WholeShipKeepsAShipBudget) {
    std::size_t triangles = 0;
    for (EnemyPart part :
         {EnemyPart::Body, EnemyPart::PropulsorLeft, EnemyPart::PropulsorRight, EnemyPart::Weapon})
        triangles += EnemyArt::mesh(part)->triangleCount();
    EXPECT_GE(triangles, 100u);
    EXPECT_LE(triangles, 600u);
}

} // namespace
} // namespace ob::art
