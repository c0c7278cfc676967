// Rings, pickups, the bomb and the blast spheres. Pickups use strong single-hue silhouettes so a
// tumbling one is recognised at a glance: brass bullets, a yellow bolt, a cyan hourglass, a green
// barrel, a dark bomb with a yellow band.
#include "art/PropArt.h"

#include "art/MadeOnce.h"
#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/Palette.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace ob::art {

namespace {

// Builds the meshes and materials of the props. Each mesh function fills its own MeshBuilder: it
// sets a colour, then adds the solids that take it, and places a part by pushing a transform that
// is popped again before the next part. PropArt::build picks the function for a prop, and mesh
// keeps its result in an array filled on first request; material does the same for materials. The
// enum's numeric value indexes the names and both caches, so the enum, the name list and
// kPropCount have to change together.
Matrix4 translation(const Vector3& t) {
    return glm::translate(Matrix4(1.f), t);
}
// Converts to radians, which glm::rotate expects. Positive angles are right-handed: 90 about x
// takes +y to +z.
Matrix4 rotationDegrees(float degrees, const Vector3& axis) {
    return glm::rotate(Matrix4(1.f), degrees * math::kDegToRad, axis);
}

std::shared_ptr<Mesh> ring() {
    MeshBuilder b;
    // Nearly black: the glow is the emission alone, so the ring shows the controller's colour.
    b.setColor({0.03f, 0.03f, 0.04f});
    b.pushTransform(rotationDegrees(90, {1, 0, 0})); // the torus's axis y becomes z
    // A fine thread: drawn added onto the frame, it reads as a line of light around the planet
    // rather than a band across the view.
    b.torus(1, 0.012f, 64, 3, 0);
    b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> ammo() {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        // The rounds stand at 90, 210 and 330 degrees, so the first is at (0, 0.14) in x and z and
        // the second near (-0.12, -0.07). Their axes are about 0.24 apart, and with a radius of
        // 0.11 they do not touch.
        const float a = (90 + 120.f * static_cast<float>(i)) * math::kDegToRad;
        b.pushTransform(translation({0.14f * std::cos(a), 0, 0.14f * std::sin(a)}));
        b.setColor(Palette::brass);
        // Profile points are (radius, height) from bottom to top. Six points make segments 0 to 4:
        // the first three are the brass case, the last two, from height 0.12 up, the copper tip.
        b.lathe(
            {{0.1f, -0.42f}, {0.11f, -0.38f}, {0.11f, 0.08f}, {0.095f, 0.12f}, {0.07f, 0.27f}, {0, 0.36f}}, 6,
            0, [](int segment, int) { return segment < 3 ? Palette::brass : Palette::copper; });
        b.popTransform();
    }
    b.setColor(Palette::playerGlow);
    b.pushTransform(translation({0, -0.12f, 0}));
    b.torus(0.3f, 0.035f, 12, 4, 45);
    b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> energy() {
    MeshBuilder b;
    b.setColor(Palette::energy);
    b.extrude(
        {{0.12f, 0.5f}, {-0.22f, 0.02f}, {-0.02f, 0.02f}, {-0.14f, -0.5f}, {0.24f, 0.06f}, {0.03f, 0.06f}},
        0.14f);
    b.setColor(Palette::playerGlow);
    // Brings the torus from the xz plane into the xy plane of the bolt's outline, so that it
    // encircles the bolt seen from the front.
    b.pushTransform(rotationDegrees(90, {1, 0, 0}));
    b.torus(0.56f, 0.04f, 6, 4, 45);
    b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> slowMotion() {
    MeshBuilder b;
    b.setColor(Palette::glass);
    b.lathe({{0.25f, -0.37f}, {0.05f, 0}, {0.25f, 0.37f}}, 8, 22.5f);
    b.setColor(Palette::hullDark);
    // These are the undersides of the two plates. Each is 0.06 thick, so they fill -0.43 to -0.37
    // and 0.37 to 0.43 and meet the ends of the glass.
    for (float y : {-0.43f, 0.37f}) {
        b.pushTransform(translation({0, y, 0}));
        b.frustum(6, 0.33f, 0.33f, 0.06f, 30);
        b.popTransform();
    }
    b.setColor(Palette::brass);
    for (int i = 0; i < 3; ++i) {
        const float a = (30 + 120.f * static_cast<float>(i)) * math::kDegToRad;
        // A post 0.76 high reaches from -0.38 to 0.38, sinking 0.01 into each plate so that no gap
        // shows.
        b.box({0.28f * std::cos(a), 0, 0.28f * std::sin(a)}, {0.05f, 0.76f, 0.05f});
    }
    return b.build();
}

std::shared_ptr<Mesh> hazardBarrel() {
    MeshBuilder b;
    const std::vector<Vector2> profile = {{0.3f, -0.45f},  {0.34f, -0.42f},  {0.34f, -0.3f},  {0.32f, -0.28f},
                                          {0.32f, -0.07f}, {0.345f, -0.05f}, {0.345f, 0.05f}, {0.32f, 0.07f},
                                          {0.32f, 0.28f},  {0.34f, 0.3f},    {0.34f, 0.42f},  {0.3f, 0.45f}};
    b.setColor(Palette::toxicGlow); // the lids: glowing sludge
    // Twelve profile points make segments 0 to 10, with the bulging band in the middle as segment
    // 5. Changing the number of points shifts these numbers, and the tests below with them. The
    // eight sides let the two band colours alternate all the way round; an odd number would put
    // two equal ones side by side.
    b.lathe(profile, 8, 0, [](int segment, int side) {
        if (segment == 5) return side % 2 ? Palette::hazard : Palette::hullDark; // the warning band
        if (segment <= 1 || segment >= 9) return Palette::hullDark; // rims
        return Palette::toxic;
    });
    return b.build();
}

std::shared_ptr<Mesh> nuclearBomb() {
    MeshBuilder b;
    b.setColor(Palette::bombBody);
    // Segment 2 is the straight belt between -0.08 and 0.06 at the widest radius, and segment 5
    // the cap that closes to a point at the top.
    b.lathe({{0.12f, -0.5f},
             {0.3f, -0.3f},
             {0.36f, -0.08f},
             {0.36f, 0.06f},
             {0.33f, 0.22f},
             {0.22f, 0.42f},
             {0, 0.52f}},
            10, 0, [](int segment, int side) {
                if (segment == 2) return side % 2 ? Palette::hazard : Palette::hullDark;
                if (segment == 5) return Palette::warning;
                return Palette::bombBody;
            });
    b.setColor(Palette::hullDark);
    for (int i = 0; i < 4; ++i) {
        b.pushTransform(rotationDegrees(45 + 90.f * static_cast<float>(i), {0, 1, 0}));
        // The fin's upper inner corner, at radius 0.22, lies within the body, which is about 0.32
        // wide there, so the fin grows out of the hull without a gap.
        b.extrude({{0.1f, -0.52f}, {0.36f, -0.6f}, {0.36f, -0.4f}, {0.22f, -0.22f}}, 0.03f);
        b.popTransform();
    }
    b.setColor(Palette::hazard);
    b.pushTransform(translation({0, -0.55f, 0}));
    // At this height and radius the ring passes through all four fins and ties them together.
    b.torus(0.3f, 0.03f, 10, 4, 45);
    b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> shockWave() {
    MeshBuilder b;
    b.setColorJitter(0.3f, 0x53484F43u);
    b.setColor({1.0f, 0.55f, 0.22f});
    b.sphere({0, 0, 0}, 1, 4);
    return b.build();
}

std::shared_ptr<Mesh> blast() {
    MeshBuilder b;
    b.setColor(Color::white());
    b.sphere({0, 0, 0}, 1, 3);
    return b.build();
}

} // namespace

const std::array<Prop, PropArt::kPropCount>& PropArt::props() {
    static const std::array<Prop, kPropCount> all = {Prop::Ring,       Prop::Ammo,         Prop::Energy,
                                                     Prop::SlowMotion, Prop::HazardBarrel, Prop::NuclearBomb,
                                                     Prop::ShockWave,  Prop::Blast};
    return all;
}

std::string_view PropArt::name(Prop prop) {
    static constexpr std::string_view names[kPropCount] = {
        "Ring",          "Ammo Pickup",  "Energy Pickup", "Slow Motion Pickup",
        "Hazard Barrel", "Nuclear Bomb", "Shock Wave",    "Blast"};
    return names[static_cast<int>(prop)];
}

std::shared_ptr<Mesh> PropArt::build(Prop prop) {
    switch (prop) {
    case Prop::Ring:
        return ring();
    case Prop::Ammo:
        return ammo();
    case Prop::Energy:
        return energy();
    case Prop::SlowMotion:
        return slowMotion();
    case Prop::HazardBarrel:
        return hazardBarrel();
    case Prop::NuclearBomb:
        return nuclearBomb();
    case Prop::ShockWave:
        return shockWave();
    case Prop::Blast:
        return blast();
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return ring();
}

std::shared_ptr<const Mesh> PropArt::mesh(Prop prop) {
    static std::shared_ptr<const Mesh> cache[kPropCount];
    auto& slot = cache[static_cast<int>(prop)];
    if (!slot) slot = madeOnce(build(prop));
    return slot;
}

// Callers share one material per prop and may modify it, so a colour set through one pointer shows
// on everything that uses that prop's material.
std::shared_ptr<Material> PropArt::material(Prop prop) {
    static std::shared_ptr<Material> cache[kPropCount];
    auto& slot = cache[static_cast<int>(prop)];
    if (!slot) {
        switch (prop) {
        case Prop::Ring:
            slot = Materials::additive(Color::white());
            slot->setColor(Material::emissionColorId(), Palette::ringGlow);
            break;
        case Prop::ShockWave:
            slot = Materials::additive();
            break;
        case Prop::Blast:
            slot = Materials::shield({75, 0, 130, 0});
            break;
        // The five pickups: their colours come from the vertices.
        default:
            slot = Materials::lit();
            break;
        }
    }
    return slot;
}

} // namespace ob::art
