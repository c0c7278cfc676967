// The player's ship, built from lofted sections along z plus wings, fins and engine pods.
#include "art/ShipArt.h"

#include "art/MadeOnce.h"
#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/Palette.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace ob::art {

namespace {

// Builds the player's ship, its shield, its exhaust and its laser as separate meshes. The ship
// points along +z with +y up; the functions for its body append to one shared MeshBuilder, and
// wing, engine and fin are written for the +x side and repeated through a mirror. The constants
// here tie the pods, the flames and the mount points together, so a moved engine takes its flame
// along. ShipArt::build picks the function for a part, while mesh and material keep one shared
// result per part, indexed by the enum's value.
constexpr float kNose = 1.38f;
constexpr float kEngineX = 0.34f;
constexpr float kEngineY = -0.04f;
constexpr float kNozzleZ = -0.98f;

Matrix4 translation(const Vector3& t) {
    return glm::translate(Matrix4(1.f), t);
}
Matrix4 rotationDegrees(float degrees, const Vector3& axis) {
    return glm::rotate(Matrix4(1.f), degrees * math::kDegToRad, axis);
}
Matrix4 mirrorX() {
    return glm::scale(Matrix4(1.f), Vector3{-1, 1, 1});
}

void fuselage(MeshBuilder& b) {
    struct Section {
        float z, width, height, lift;
    };
    // Sections run from nose to tail, which fixes the segment numbers used for colouring: segment
    // 0 is the nose cone. The first has no width or height and closes the hull to a point.
    const Section sections[] = {{kNose, 0, 0, -0.02f},
                                {1.0f, 0.13f, 0.08f, 0},
                                {0.5f, 0.27f, 0.17f, 0.02f},
                                {-0.2f, 0.33f, 0.22f, 0.03f},
                                {-0.8f, 0.27f, 0.17f, 0.02f}};
    std::vector<std::vector<Vector3>> rings;
    for (const Section& s : sections)
        rings.push_back(MeshBuilder::ellipseAroundZ(8, s.width, s.height, {0, s.lift, s.z}, 22.5f));
    // White above, grey below, a teal stripe along each flank.
    b.setColor(Palette::hullDark);
    // The 22.5 degree start centres sides on the axes: side 7 faces +x and side 3 faces -x, sides
    // 0 to 2 form the top and 4 to 6 the belly. The stripe starts at segment 1, so the nose cone
    // carries none.
    b.loft(rings, [](int segment, int side) {
        if ((side == 3 || side == 7) && segment >= 1) return Palette::playerAccent;
        return side <= 2 ? Palette::hullWhite : Palette::hullGrey;
    });
}

void canopy(MeshBuilder& b) {
    std::vector<std::vector<Vector3>> rings = {
        MeshBuilder::ellipseAroundZ(6, 0, 0, {0, 0.1f, 0.95f}),
        MeshBuilder::ellipseAroundZ(6, 0.12f, 0.09f, {0, 0.16f, 0.6f}),
        MeshBuilder::ellipseAroundZ(6, 0.13f, 0.08f, {0, 0.19f, 0.15f}),
        MeshBuilder::ellipseAroundZ(6, 0, 0, {0, 0.2f, -0.25f}),
    };
    b.setColor(Palette::playerGlow);
    // The first and last rings have no size, so the canopy closes at both ends. In between it
    // stands proud of the hull by about 0.05 at z = 0.15, and its lower part is buried.
    b.loft(rings);
}

void wing(MeshBuilder& b) {
    // Swept and tapered, drawn in the xz plane then laid flat.
    const std::vector<Vector2> outline = {{0.22f, 0.25f}, {0.22f, -0.7f}, {1.3f, -0.88f}, {1.3f, -0.6f}};
    // The turn about x comes first, then the shift down. The root at x = 0.22 lies inside the
    // fuselage, so the joint stays hidden.
    b.pushTransform(translation({0, -0.02f, 0}) * rotationDegrees(90, {1, 0, 0}));
    b.setColor(Palette::hullWhite);
    b.extrude(outline, 0.06f); // the turn maps the outline's y to z
    b.popTransform();
    // A teal chevron on top and a glowing tip light.
    b.setColor(Palette::playerAccent);
    // Sits 0.035 higher than the wing, so the chevron shows above the white surface instead of
    // being buried in it.
    b.pushTransform(translation({0, 0.015f, 0}) * rotationDegrees(90, {1, 0, 0}));
    b.extrude({{0.5f, -0.05f}, {0.5f, -0.2f}, {1.05f, -0.6f}, {1.05f, -0.48f}}, 0.035f);
    b.popTransform();
    b.setColor(Palette::playerGlow);
    // Spans z from -0.89 to -0.59, a little more than the wing's tip edge from -0.88 to -0.6, so
    // it caps the tip completely.
    b.box({1.3f, -0.02f, -0.74f}, {0.08f, 0.1f, 0.3f});
}

void engine(MeshBuilder& b) {
    const Vector3 at{kEngineX, kEngineY, 0};
    std::vector<std::vector<Vector3>> rings = {
        MeshBuilder::ellipseAroundZ(8, 0.08f, 0.08f, at + Vector3{0, 0, 0.1f}, 22.5f),
        MeshBuilder::ellipseAroundZ(8, 0.15f, 0.15f, at + Vector3{0, 0, -0.2f}, 22.5f),
        MeshBuilder::ellipseAroundZ(8, 0.15f, 0.15f, at + Vector3{0, 0, -0.8f}, 22.5f),
        MeshBuilder::ellipseAroundZ(8, 0.12f, 0.12f, at + Vector3{0, 0, kNozzleZ + 0.02f}, 22.5f),
    };
    b.setColor(Palette::hullDark);
    // Segment 2, the taper behind z = -0.8, is the dark collar around the nozzle.
    b.loft(rings, [](int segment, int) { return segment == 2 ? Palette::hullDark : Palette::hullGrey; });
    // The glowing nozzle face just behind the pod.
    b.setColor(Palette::engineGlow);
    // The turn takes the frustum's +y to -z, so the face starts at the pod's end at -0.96 and
    // reaches back 0.02 to exactly kNozzleZ.
    b.pushTransform(translation(at + Vector3{0, 0, kNozzleZ + 0.02f}) * rotationDegrees(-90, {1, 0, 0}));
    b.frustum(8, 0.1f, 0.1f, 0.02f, 22.5f);
    b.popTransform();
}

void fin(MeshBuilder& b) {
    b.setColor(Palette::hullWhite);
    // Applied from right to left: the outline is turned into the lengthwise plane, then leaned 18
    // degrees outwards, then moved onto the hull. The lean carries the top of the fin about 0.14
    // further out than its root.
    b.pushTransform(translation({0.2f, 0.12f, 0}) * rotationDegrees(-18, {0, 0, 1}) *
                    rotationDegrees(-90, {0, 1, 0}));
    // Outline in the (z, y) plane: the turn about y maps local x to world z.
    b.extrude({{-0.85f, 0}, {-0.35f, 0}, {-0.8f, 0.45f}, {-0.95f, 0.45f}}, 0.04f);
    b.popTransform();
}

std::shared_ptr<Mesh> body() {
    MeshBuilder b;
    fuselage(b);
    canopy(b);
    for (bool mirrored : {false, true}) {
        // The mirror stays pushed while the three functions push and pop their own transforms, so
        // each has to pop what it pushed or the mirrored side would be misplaced.
        if (mirrored) b.pushTransform(mirrorX());
        wing(b);
        engine(b);
        fin(b);
        if (mirrored) b.popTransform();
    }
    return b.build();
}

std::shared_ptr<Mesh> shield() {
    MeshBuilder b;
    b.setColor(Color::white());
    b.sphere({0, 0, 0}, ShipArt::kShieldRadius, 3);
    return b.build();
}

std::shared_ptr<Mesh> flame() {
    MeshBuilder b;
    for (float side : {-1.f, 1.f}) {
        // Only the sideways offset is built in. The mesh starts at y = 0, z = 0 and trails to z =
        // -0.9, to be placed at the mount that supplies kEngineY and kNozzleZ.
        const Vector3 at{side * kEngineX, 0, 0};
        const std::vector<std::vector<Vector3>> rings = {
            MeshBuilder::ellipseAroundZ(6, 0.1f, 0.1f, at),
            MeshBuilder::ellipseAroundZ(6, 0.085f, 0.085f, at + Vector3{0, 0, -0.22f}, 30),
            MeshBuilder::ellipseAroundZ(6, 0.05f, 0.05f, at + Vector3{0, 0, -0.55f}),
            MeshBuilder::ellipseAroundZ(6, 0, 0, at + Vector3{0, 0, -0.9f}),
        };
        const Color ringColors[] = {Palette::flameCore, Palette::flameMiddle, Palette::flameTip,
                                    Color::black()};
        // Colours per corner: hot at the nozzle, fading to nothing at the tip (additive black adds nothing).
        for (std::size_t k = 0; k + 1 < rings.size(); ++k)
            for (std::size_t j = 0; j < 6; ++j) {
                // Wraps round, so the last side joins corner 5 to corner 0.
                const std::size_t next = (j + 1) % 6;
                const Vector3 &p0 = rings[k][j], &p1 = rings[k][next], &p2 = rings[k + 1][next],
                              &p3 = rings[k + 1][j];
                const Color &c0 = ringColors[k], &c1 = ringColors[k + 1];
                const Vector3 middle = (p0 + p1 + p2 + p3) * 0.25f;
                // The axis point is taken at the quad's own z, which leaves a purely sideways
                // vector from the axis to the quad.
                const Vector3 outward = middle - Vector3{at.x, at.y, middle.z};
                // Wound so cross(b - a, c - a) points away from the flame's axis.
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) >= 0) {
                    b.triangle(p0, p1, p2, c0, c0, c1);
                    b.triangle(p0, p2, p3, c0, c1, c1);
                } else {
                    // The corners are swapped to reverse the winding, and the colours are swapped
                    // with them: p0 and p1 lie on ring k and take c0, p2 and p3 on the next ring
                    // and take c1.
                    b.triangle(p0, p2, p1, c0, c1, c0);
                    b.triangle(p0, p3, p2, c0, c1, c1);
                }
            }
        b.setColor(Palette::flameCore);
        // A fan of six triangles closes the flame's front, facing +z towards the ship.
        for (std::size_t j = 0; j < 6; ++j)
            b.orientedTriangle(at, rings[0][j], rings[0][(j + 1) % 6], {0, 0, 1});
    }
    return b.build();
}

std::shared_ptr<Mesh> laserBeam() {
    MeshBuilder b;
    b.pushTransform(rotationDegrees(90, {1, 0, 0})); // the lathe's +y becomes +z
    b.setColor(Palette::laserCore);
    // The core is a tube 0.4 times as wide as the sheath around it. The additive material adds the
    // light of both, so the beam is brightest along its middle.
    b.frustum(6, ShipArt::kLaserRadius * 0.4f, ShipArt::kLaserRadius * 0.4f, 1);
    b.setColor(Palette::laserSheath);
    b.frustum(6, ShipArt::kLaserRadius, ShipArt::kLaserRadius, 1, 30);
    b.popTransform();
    return b.build();
}

} // namespace

const std::array<ShipPart, ShipArt::kPartCount>& ShipArt::parts() {
    static const std::array<ShipPart, kPartCount> all = {ShipPart::Body, ShipPart::Shield, ShipPart::Flame,
                                                         ShipPart::LaserBeam};
    return all;
}

std::string_view ShipArt::name(ShipPart part) {
    static constexpr std::string_view names[kPartCount] = {"Ship Body", "Ship Shield", "Ship Flame",
                                                           "Laser Beam"};
    return names[static_cast<int>(part)];
}

ShipMounts ShipArt::mounts() {
    // The first point is 0.04 ahead of the nose tip, at z = 1.42 and at the tip's own height. The
    // second stays on the centre line, because the flame mesh already holds both engines' x
    // offsets.
    return {{0, -0.02f, kNose + 0.04f}, {0, kEngineY, kNozzleZ}};
}

std::shared_ptr<Mesh> ShipArt::build(ShipPart part) {
    switch (part) {
    case ShipPart::Body:
        return body();
    case ShipPart::Shield:
        return shield();
    case ShipPart::Flame:
        return flame();
    case ShipPart::LaserBeam:
        return laserBeam();
    }
    // Reached only by a value outside the enum.
    return body();
}

std::shared_ptr<const Mesh> ShipArt::mesh(ShipPart part) {
    static std::shared_ptr<const Mesh> cache[kPartCount];
    auto& slot = cache[static_cast<int>(part)];
    if (!slot) slot = madeOnce(build(part));
    return slot;
}

// Created on first request and then shared, so a change made through the returned pointer reaches
// each user of that part's material.
std::shared_ptr<Material> ShipArt::material(ShipPart part) {
    static std::shared_ptr<Material> cache[kPartCount];
    auto& slot = cache[static_cast<int>(part)];
    if (!slot) {
        switch (part) {
        case ShipPart::Body:
            slot = Materials::lit();
            break;
        case ShipPart::Shield:
            slot = Materials::shield(Palette::playerShield);
            break;
        case ShipPart::Flame:
            slot = Materials::additive();
            break;
        case ShipPart::LaserBeam:
            slot = Materials::additive();
            break;
        }
    }
    return slot;
}

} // namespace ob::art
