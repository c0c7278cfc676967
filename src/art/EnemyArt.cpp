// The enemy ship's parts. Sharp hexagonal sections and pincers make it read as hostile next to the
// rounded white player ship, even as a few pixels on a phone.
#include "art/EnemyArt.h"

#include "art/MadeOnce.h"
#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/Palette.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <vector>

namespace ob::art {

namespace {

constexpr float kPodX = 1.0f, kPodTuckedX = 0.5f, kPodY = -0.02f, kPodZ = -0.15f;
const Vector3 kWeaponAwake{0, -0.32f, 0.45f};
const Vector3 kWeaponAsleep{0, -0.16f, 0.05f};
constexpr float kBarrelLength = 0.8f;

Matrix4 translation(const Vector3& t) {
    return glm::translate(Matrix4(1.f), t);
}
Matrix4 rotationDegrees(float degrees, const Vector3& axis) {
    return glm::rotate(Matrix4(1.f), degrees * math::kDegToRad, axis);
}

Color hullFacet(int side) {
    // Hexagon facets from +x counter-clockwise: 0 upper right, 1 top, 2 upper left, 3 lower left,
    // 4 bottom, 5 lower right. Only the belly is dark, so the flanks stay crimson when a sleeping
    // ship drifts rolled over on its side.
    if (side == 1) return Palette::enemyPlateLight;
    if (side == 0 || side == 2) return Palette::enemyPlate;
    if (side == 3 || side == 5)
        return Color{Palette::enemyPlate.r * 0.7f, Palette::enemyPlate.g * 0.7f,
                     Palette::enemyPlate.b * 0.8f};
    return Palette::enemyTrim;
}

std::shared_ptr<Mesh> body() {
    MeshBuilder b;
    struct Section {
        float z, width, height, lift;
    };
    const Section sections[] = {{1.05f, 0, 0, -0.05f},
                                {0.6f, 0.32f, 0.18f, 0},
                                {0.0f, 0.55f, 0.3f, 0.02f},
                                {-0.55f, 0.45f, 0.25f, 0},
                                {-0.9f, 0.2f, 0.12f, 0}};
    std::vector<std::vector<Vector3>> rings;
    for (const Section& s : sections)
        rings.push_back(MeshBuilder::ellipseAroundZ(6, s.width, s.height, {0, s.lift, s.z}));
    b.setColor(Palette::enemyTrim);
    b.loft(rings, [](int, int side) { return hullFacet(side); });

    // The glowing visor slit, tilted to follow the nose.
    b.setColor(Palette::enemyGlow);
    b.pushTransform(translation({0, 0.17f, 0.5f}) * rotationDegrees(-24, {1, 0, 0}));
    b.box({0, 0, 0}, {0.36f, 0.05f, 0.2f});
    b.popTransform();

    // Pincers reaching past the nose.
    b.setColor(Palette::enemyMetal);
    for (float s : {-1.f, 1.f})
        b.tube({{s * 0.24f, -0.06f, 0.45f}, {s * 0.44f, -0.07f, 0.95f}, {s * 0.3f, -0.09f, 1.4f}},
               {{0.08f, 0.06f}, {0.06f, 0.05f}, {0, 0}}, 4, {0, 1, 0}, 45);

    // Pylons the propulsors ride out on when the ship wakes.
    b.setColor(Palette::enemyMetal);
    for (float s : {-1.f, 1.f}) {
        b.pushTransform(glm::scale(Matrix4(1.f), Vector3{s, 1, 1}) * translation({0, kPodY, 0}) *
                        rotationDegrees(90, {1, 0, 0}));
        b.extrude({{0.35f, 0.1f}, {0.35f, -0.4f}, {0.88f, -0.32f}, {0.88f, -0.02f}}, 0.06f);
        b.popTransform();
    }

    // Spines along the back, raked backwards.
    b.setColor(Palette::enemyPlateLight);
    const float spines[][2] = {{0.25f, 0.29f}, {-0.15f, 0.3f}, {-0.5f, 0.24f}};
    for (const auto& spine : spines) {
        b.pushTransform(translation({0, spine[1], spine[0]}) * rotationDegrees(-35, {1, 0, 0}));
        b.lathe({{0.07f, -0.05f}, {0, 0.34f}}, 4, 45);
        b.popTransform();
    }
    return b.build();
}

// The right pod; the left one is its mirror image.
std::shared_ptr<Mesh> propulsor(bool left) {
    MeshBuilder b;
    if (left) b.pushTransform(glm::scale(Matrix4(1.f), Vector3{-1, 1, 1}));
    const std::vector<std::vector<Vector3>> rings = {
        MeshBuilder::ellipseAroundZ(6, 0, 0, {0, 0, 0.5f}),
        MeshBuilder::ellipseAroundZ(6, 0.13f, 0.13f, {0, 0, 0.28f}),
        MeshBuilder::ellipseAroundZ(6, 0.2f, 0.2f, {0, 0, -0.3f}),
        MeshBuilder::ellipseAroundZ(6, 0.16f, 0.16f, {0, 0, -0.55f}),
    };
    b.setColor(Palette::enemyTrim);
    b.loft(rings, [](int, int side) { return hullFacet(side); });
    b.setColor(Palette::enemyGlow);
    b.pushTransform(translation({0, 0, -0.55f}) * rotationDegrees(-90, {1, 0, 0}));
    b.frustum(6, 0.13f, 0.11f, 0.05f);
    b.popTransform();
    // A swept blade standing out from the pod.
    b.setColor(Palette::enemyPlate);
    b.pushTransform(rotationDegrees(90, {1, 0, 0}));
    b.extrude({{0.12f, 0.25f}, {0.6f, -0.4f}, {0.56f, -0.58f}, {0.12f, -0.35f}}, 0.05f);
    b.popTransform();
    b.setColor(Palette::enemyGlow);
    b.box({0.58f, 0, -0.5f}, {0.06f, 0.08f, 0.16f});
    if (left) b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> weapon() {
    MeshBuilder b;
    const std::vector<std::vector<Vector3>> hub = {
        MeshBuilder::ellipseAroundZ(6, 0.1f, 0.1f, {0, 0, -0.18f}),
        MeshBuilder::ellipseAroundZ(6, 0.16f, 0.16f, {0, 0, 0.05f}),
        MeshBuilder::ellipseAroundZ(6, 0.12f, 0.12f, {0, 0, 0.25f}),
    };
    b.setColor(Palette::enemyTrim);
    b.loft(hub, [](int, int side) { return side % 2 ? Palette::enemyTrim : Palette::enemyMetal; });
    for (int i = 0; i < 3; ++i) {
        const float a = (90 + 120.f * static_cast<float>(i)) * math::kDegToRad;
        const Vector3 at{0.085f * std::cos(a), 0.085f * std::sin(a), 0};
        b.setColor(Palette::enemyMetal);
        b.tube({at + Vector3{0, 0, 0.1f}, at + Vector3{0, 0, kBarrelLength}},
               {{0.035f, 0.035f}, {0.035f, 0.035f}}, 4, {0, 1, 0}, 45);
        // Hot muzzles, and a vane per barrel so the spin reads at a glance.
        b.setColor(Palette::enemyGlow);
        b.box(at + Vector3{0, 0, kBarrelLength + 0.02f}, {0.06f, 0.06f, 0.04f});
        b.setColor(Palette::enemyPlate);
        b.pushTransform(rotationDegrees(90 + 120.f * static_cast<float>(i), {0, 0, 1}));
        b.box({0.2f, 0, 0.02f}, {0.14f, 0.03f, 0.16f});
        b.popTransform();
    }
    return b.build();
}

// The shells are white: the shield material tints them with the kind's colour. The ship inside
// reaches 1.45 from the centre at its pincers' tips and 1.1 at its pods.
std::shared_ptr<Mesh> bubble() {
    MeshBuilder b;
    b.sphere({0, 0, 0}, EnemyArt::kShieldRadius, 2);
    return b.build();
}

std::shared_ptr<Mesh> crystal() {
    MeshBuilder b;
    b.lathe({{0, -2.2f}, {1.75f, -0.45f}, {1.75f, 0.45f}, {0, 2.2f}}, 6);
    return b.build();
}

std::shared_ptr<Mesh> block() {
    MeshBuilder b;
    // A cube with bevelled edges, the bevels catching the light like the rim of a bubble, turned
    // on its corner and tipped towards the viewer, so that three faces show and none edge-on.
    constexpr float kHalf = 1.5f, kBevel = 0.3f;
    // A square across y with `kBevel` cut off each corner, counter-clockwise from +x.
    auto ring = [](float half, float y) {
        const float h = half, c = half - kBevel;
        return std::vector<Vector3>{{h, y, c},   {c, y, h},   {-c, y, h}, {-h, y, c},
                                    {-h, y, -c}, {-c, y, -h}, {c, y, -h}, {h, y, -c}};
    };
    b.pushTransform(rotationDegrees(-25, {1, 0, 0}) * rotationDegrees(45, {0, 1, 0}));
    b.loft({ring(kHalf - kBevel, -kHalf), ring(kHalf, -kHalf + kBevel), ring(kHalf, kHalf - kBevel),
            ring(kHalf - kBevel, kHalf)});
    b.popTransform();
    return b.build();
}

std::shared_ptr<Mesh> mine() {
    MeshBuilder b;
    b.sphere({0, 0, 0}, 1.55f, 2);
    // A spike out of each corner of an icosahedron.
    std::vector<Vector3> corners;
    for (const auto& facet : MeshBuilder::geodesicFacets(1))
        for (const Vector3& corner : facet)
            if (std::none_of(corners.begin(), corners.end(),
                             [&](const Vector3& known) { return glm::length(known - corner) < 1e-3f; }))
                corners.push_back(corner);
    for (const Vector3& out : corners) {
        const Quaternion turn = glm::rotation(Vector3{0, 1, 0}, glm::normalize(out));
        b.pushTransform(translation(glm::normalize(out) * 1.3f) * glm::mat4_cast(turn));
        b.frustum(5, 0.38f, 0, 1.0f);
        b.popTransform();
    }
    return b.build();
}

std::shared_ptr<Mesh> comet() {
    MeshBuilder b;
    // Turned so that the lathe's axis runs along +x: the head leads the way the enemy flies.
    b.pushTransform(rotationDegrees(-90, {0, 0, 1}));
    b.lathe({{0, -1.55f},
             {0.85f, -1.3f},
             {1.3f, -0.8f},
             {1.45f, -0.1f},
             {1.38f, 0.65f},
             {1.1f, 1.4f},
             {0.62f, 2.25f},
             {0, 3.1f}},
            8);
    b.popTransform();
    return b.build();
}

} // namespace

const std::array<EnemyPart, EnemyArt::kPartCount>& EnemyArt::parts() {
    static const std::array<EnemyPart, kPartCount> all = {EnemyPart::Body, EnemyPart::PropulsorLeft,
                                                          EnemyPart::PropulsorRight, EnemyPart::Weapon,
                                                          EnemyPart::Shield};
    return all;
}

std::string_view EnemyArt::name(EnemyPart part) {
    static constexpr std::string_view names[kPartCount] = {
        "Enemy Body", "Enemy Propulsor Left", "Enemy Propulsor Right", "Enemy Weapon", "Enemy Shield"};
    return names[static_cast<int>(part)];
}

EnemyMounts EnemyArt::mounts() {
    EnemyMounts m;
    m.propulsorLeftAwake = {-kPodX, kPodY, kPodZ};
    m.propulsorLeftAsleep = {-kPodTuckedX, kPodY, kPodZ};
    m.propulsorRightAwake = {kPodX, kPodY, kPodZ};
    m.propulsorRightAsleep = {kPodTuckedX, kPodY, kPodZ};
    m.weaponAwake = kWeaponAwake;
    m.weaponAsleep = kWeaponAsleep;
    m.aim = kWeaponAwake + Vector3{0, 0, kBarrelLength + 0.1f};
    return m;
}

std::shared_ptr<Mesh> EnemyArt::build(EnemyPart part) {
    switch (part) {
    case EnemyPart::Body:
        return body();
    case EnemyPart::PropulsorLeft:
        return propulsor(true);
    case EnemyPart::PropulsorRight:
        return propulsor(false);
    case EnemyPart::Weapon:
        return weapon();
    case EnemyPart::Shield:
        return bubble();
    }
    return body();
}

std::shared_ptr<const Mesh> EnemyArt::mesh(EnemyPart part) {
    if (part == EnemyPart::Shield) return mesh(EnemyShell::Bubble);
    static std::shared_ptr<const Mesh> cache[kPartCount];
    auto& slot = cache[static_cast<int>(part)];
    if (!slot) slot = madeOnce(build(part));
    return slot;
}

std::shared_ptr<Material> EnemyArt::material(EnemyPart part) {
    // A faint red glow of its own keeps the hull's shape in view on its unlit side.
    static std::shared_ptr<Material> lit = Materials::lit(Color::white(), {0.07f, 0.015f, 0.025f, 1});
    static std::shared_ptr<Material> shield = Materials::shield(Palette::enemyShield);
    return part == EnemyPart::Shield ? shield : lit;
}

const std::array<EnemyShell, EnemyArt::kShellCount>& EnemyArt::shells() {
    static const std::array<EnemyShell, kShellCount> all = {
        EnemyShell::Bubble, EnemyShell::Crystal, EnemyShell::Block, EnemyShell::Mine, EnemyShell::Comet};
    return all;
}

std::string_view EnemyArt::name(EnemyShell shell) {
    static constexpr std::string_view names[kShellCount] = {"Enemy Shell Bubble", "Enemy Shell Crystal",
                                                            "Enemy Shell Block", "Enemy Shell Mine",
                                                            "Enemy Shell Comet"};
    return names[static_cast<int>(shell)];
}

std::shared_ptr<Mesh> EnemyArt::build(EnemyShell shell) {
    switch (shell) {
    case EnemyShell::Bubble:
        return bubble();
    case EnemyShell::Crystal:
        return crystal();
    case EnemyShell::Block:
        return block();
    case EnemyShell::Mine:
        return mine();
    case EnemyShell::Comet:
        return comet();
    }
    return bubble();
}

std::shared_ptr<const Mesh> EnemyArt::mesh(EnemyShell shell) {
    static std::shared_ptr<const Mesh> cache[kShellCount];
    auto& slot = cache[static_cast<int>(shell)];
    if (!slot) slot = madeOnce(build(shell));
    return slot;
}

} // namespace ob::art
