// The nature objects, each assembled from a handful of faceted primitives.
#include "art/NatureArt.h"

#include "art/MadeOnce.h"
#include "art/Materials.h"
#include "art/MeshBuilder.h"
#include "art/Palette.h"
#include "art/PlanetArt.h"
#include "art/SeededRandom.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <map>

namespace ob::art {

namespace {

// Assembles low-poly plants and crystals from a kind and a seed. One generator is drawn from in
// sequence, so adding, removing or moving a draw changes every later random choice in that shape.
// The shape functions add coloured primitives to a shared MeshBuilder, whose colour, jitter and
// transform stack carry over from call to call, so each push needs its pop and jitter is switched
// off again after use. The finished shape is shifted vertically until its lowest point lies this
// far under y = 0, and meshes are then cached by kind and seed.
constexpr float kSink = 0.05f;

// Scales the colour channels and leaves alpha alone. Nothing is clamped, so k above 1 brightens
// and can push a channel past 1.
Color shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Matrix4 translation(const Vector3& t) {
    return glm::translate(Matrix4(1.f), t);
}
// glm::rotate takes radians, so the angle is converted here and callers can stay in degrees.
Matrix4 rotationDegrees(float degrees, const Vector3& axis) {
    return glm::rotate(Matrix4(1.f), degrees * math::kDegToRad, axis);
}
Matrix4 scaling(const Vector3& s) {
    return glm::scale(Matrix4(1.f), s);
}

// A leaf as a thin three-sided tube along an arc: ridge on top, flat below, pointed at both ends.
void leaf(MeshBuilder& b, const Vector3& base, const Vector3& direction, float length, float width,
          float droop, int segments) {
    std::vector<Vector3> path;
    std::vector<Vector2> radii;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // The rise is linear and the droop quadratic, so the leaf lifts first and then bends down.
        // With droop 0.8 it peaks at t = 0.25 / 1.6, about 0.16, and the tip ends 0.55 lengths
        // below the base.
        path.push_back(base + direction * (length * t) + Vector3{0, length * (0.25f * t - droop * t * t), 0});
        // Half a sine wave gives full width at the middle and next to none at both ends. Four
        // segments give about 0, 0.71, 1, 0.71 and 0 times width; two segments leave a single wide
        // ring between the points.
        const float w = width * std::sin(math::kPi * t);
        radii.push_back({w, w * 0.25f});
    }
    // An offset of 90 degrees turns one of the three corners towards the up hint, which makes the
    // ridge; the other two form the flat underside.
    b.tube(path, radii, 3, {0, 1, 0}, 90);
}

// Stacks three cones over a short trunk. The trunk ends at 0.6 of the height, above the lowest
// cone's base at 0.45, so its top is hidden inside.
void pine(MeshBuilder& b, SeededRandom& r) {
    const float height = r.range(0.9f, 1.1f);
    b.setColor(Palette::bark);
    b.frustum(6, 0.13f, 0.09f, 0.6f * height);
    b.setColorJitter(0.06f, r.nextUint());
    const int tiers = 3;
    for (int i = 0; i < tiers; ++i) {
        // Tiers start 0.55 apart but are 0.95, 0.85 and 0.75 tall, so each cone overlaps the next:
        // the first ends at 1.4 while the second begins at 1.0. The tip of the tree is at 1.55 +
        // 0.75 = 2.3 times height.
        const float y = (0.45f + 0.55f * static_cast<float>(i)) * height;
        const float radius = 0.85f - 0.2f * static_cast<float>(i);
        const float tall = (0.95f - 0.1f * static_cast<float>(i)) * height;
        const Color dark = shade(Palette::pine, 1 + 0.08f * static_cast<float>(i));
        const Color light = shade(Palette::pineLight, 1 + 0.08f * static_cast<float>(i));
        b.pushTransform(translation({0, y, 0}));
        // Only the flat underside takes this darker colour, because the side facets get theirs
        // from the callback.
        b.setColor(shade(dark, 0.8f));
        // With seven sides the alternation does not close evenly: sides 0 and 6 are both light and
        // lie next to each other.
        b.lathe({{radius, 0}, {0, tall}}, 7, r.range(0.f, 50.f),
                [&](int, int side) { return side % 2 ? dark : light; });
        b.popTransform();
    }
    b.setColorJitter(0);
}

void roundTree(MeshBuilder& b, SeededRandom& r) {
    const float lean = r.range(-6.f, 6.f);
    // Trunk and crown are both added under this rotation about the origin, so the tree leans as a
    // whole and its foot stays in place.
    b.pushTransform(rotationDegrees(lean, {0, 0, 1}));
    b.setColor(Palette::bark);
    b.tube({{0, 0, 0}, {0, 0.5f, 0}, {0.05f, 1.1f, 0}}, {{0.15f, 0.15f}, {0.11f, 0.11f}, {0.08f, 0.08f}}, 6,
           {1, 0, 0});
    b.setColorJitter(0.12f, r.nextUint());
    b.setColor(Palette::leaf);
    // The trunk ends at y = 1.1, inside this sphere: even with a corner pulled in by 12 percent
    // the radius is about 0.6, which reaches down to 0.9 from the centre at 1.5.
    b.sphere({0.05f, 1.5f, 0}, 0.68f, 2, 0.12f, r.nextUint());
    b.setColor(Palette::leafLight);
    b.sphere({0.42f, 1.28f, 0.18f}, 0.42f, 1, 0.15f, r.nextUint());
    b.setColor(Palette::leafDark);
    b.sphere({-0.36f, 1.3f, -0.16f}, 0.4f, 1, 0.15f, r.nextUint());
    b.setColorJitter(0);
    b.popTransform();
}

void palm(MeshBuilder& b, SeededRandom& r) {
    const float height = r.range(2.2f, 2.6f);
    const float bend = r.range(0.25f, 0.45f);
    std::vector<Vector3> path;
    std::vector<Vector2> radii;
    const int segments = 5;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // The sideways shift grows with the square of t, so the trunk leaves the ground upright
        // and curves more towards the crown.
        path.push_back({bend * t * t, height * t, 0});
        const float radius = math::lerp(0.13f, 0.075f, t);
        radii.push_back({radius, radius});
    }
    // Alternate bands give the ringed look of a palm trunk.
    b.tube(path, radii, 5, {1, 0, 0}, 0,
           [](int segment, int) { return segment % 2 ? Palette::barkDark : Palette::bark; });
    const Vector3 crown = path.back();
    b.setColorJitter(0.1f, r.nextUint());
    const int fronds = 6;
    const float start = r.range(0.f, 60.f);
    for (int i = 0; i < fronds; ++i) {
        // Fronds are 60 degrees apart, so a start between 0 and 60 covers every distinct rotation
        // of the ring.
        const float a = (start + 360.f * static_cast<float>(i) / fronds) * math::kDegToRad;
        const Vector3 direction{std::cos(a), 0, std::sin(a)};
        b.setColor(i % 2 ? Palette::leaf : Palette::leafLight);
        leaf(b, crown, direction, r.range(1.0f, 1.25f), 0.2f, 0.8f, 4);
    }
    b.setColorJitter(0);
    b.setColor(Palette::barkDark);
    for (int i = 0; i < 3; ++i) {
        // The extra 30 degrees puts each of these halfway between two neighbouring fronds, as
        // those stand at start and start + 60.
        const float a = (start + 30 + 120.f * static_cast<float>(i)) * math::kDegToRad;
        b.pushTransform(translation(crown + Vector3{0.12f * std::cos(a), -0.16f, 0.12f * std::sin(a)}));
        // A profile from tip to widest ring to tip, with four sides, gives an eight-faced double
        // pyramid.
        b.lathe({{0.f, -0.08f}, {0.08f, 0}, {0.f, 0.08f}}, 4, 45);
        b.popTransform();
    }
}

// Builds a ribbed column with a pointed top and two bent arms. Eight sides let the two rib colours
// alternate all the way round without a seam.
void cactus(MeshBuilder& b, SeededRandom& r) {
    const float height = r.range(1.55f, 1.8f);
    auto ribs = [](int, int side) { return side % 2 ? Palette::cactus : Palette::cactusLight; };
    b.setColor(Palette::cactus);
    b.lathe({{0.19f, 0}, {0.22f, 0.12f}, {0.22f, height - 0.25f}, {0.15f, height - 0.06f}, {0.f, height}}, 8,
            0, ribs);
    // Two arms: out from the column, then up.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const float y = r.range(0.55f, 0.85f);
        // An arm's tip lies 0.1 above this, so it reaches at most 0.85 + 0.6 + 0.1 = 1.55, the
        // smallest column height. Widening any of these ranges could lift an arm over the column.
        const float top = y + r.range(0.4f, 0.6f);
        // The first point lies inside the column, whose radius is 0.22, so the arm's flat end cap
        // is hidden.
        std::vector<Vector3> path = {{0.1f * s, y, 0},
                                     {0.32f * s, y + 0.02f, 0},
                                     {0.44f * s, y + 0.14f, 0},
                                     {0.46f * s, top, 0},
                                     {0.46f * s, top + 0.1f, 0}};
        std::vector<Vector2> radii = {
            {0.11f, 0.11f}, {0.11f, 0.11f}, {0.11f, 0.11f}, {0.1f, 0.1f}, {0.f, 0.f}};
        // The arm turns from sideways to upright within the xy plane. Z is square to every part of
        // that path, whereas an x or y hint would line up with one of its stretches.
        b.tube(path, radii, 6, {0, 0, 1}, 0, ribs);
    }
}

void bush(MeshBuilder& b, SeededRandom& r) {
    // Wraps blobs and berries alike, so the positions and radii below are in units before the 1.25
    // enlargement.
    b.pushTransform(scaling({1.25f, 1.25f, 1.25f}));
    b.setColorJitter(0.14f, r.nextUint());
    struct Blob {
        Vector3 center;
        float radius;
        Color color;
    };
    const Blob blobs[] = {{{0, 0.56f, 0}, 0.5f, Palette::leaf},
                          {{0.38f, 0.43f, 0.12f}, 0.36f, Palette::leafLight},
                          {{-0.34f, 0.43f, -0.12f}, 0.36f, Palette::leafDark},
                          {{0.05f, 0.4f, -0.38f}, 0.33f, Palette::leaf}};
    for (const Blob& blob : blobs) {
        b.setColor(blob.color);
        b.sphere(blob.center, blob.radius * r.range(0.9f, 1.1f), 1, 0.18f, r.nextUint());
    }
    b.setColorJitter(0);
    b.setColor(Palette::berry);
    for (int i = 0; i < 5; ++i) {
        const float a = r.range(0.f, 2 * math::kPi);
        const float y = r.range(0.45f, 0.85f);
        const Vector3 at{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
        b.pushTransform(translation(at));
        b.lathe({{0.f, -0.06f}, {0.06f, 0}, {0.f, 0.06f}}, 4, 45);
        b.popTransform();
    }
    b.popTransform();
}

void flower(MeshBuilder& b, SeededRandom& r) {
    static constexpr Color petals[] = {{1.0f, 0.42f, 0.68f},
                                       {1.0f, 0.84f, 0.2f},
                                       {0.66f, 0.42f, 1.0f},
                                       {1.0f, 0.55f, 0.16f},
                                       {0.96f, 0.96f, 1.0f}};
    // The bounds go with the number of entries in petals and have to change with it, as the index
    // is not checked.
    const Color petal = petals[r.range(0, 5)];
    const float height = r.range(0.85f, 1.05f);
    // Used both as the end of the stem and as the origin of the head, which keeps the two joined
    // at any height.
    const Vector3 head{0.06f, height, 0.02f};
    b.setColor(Palette::stem);
    b.tube({{0, 0, 0}, {0.03f, height * 0.5f, 0}, head}, {{0.04f, 0.04f}, {0.035f, 0.035f}, {0.03f, 0.03f}},
           4, {1, 0, 0});
    b.setColor(Palette::leaf);
    leaf(b, {0.015f, 0.25f, 0}, glm::normalize(Vector3{1, 0, 0.3f}), 0.45f, 0.12f, 0.5f, 2);
    b.setColor(Palette::leafLight);
    leaf(b, {0.02f, 0.4f, 0}, glm::normalize(Vector3{-1, 0, -0.2f}), 0.4f, 0.11f, 0.5f, 2);
    // The head faces up and a little forward.
    b.pushTransform(translation(head) * rotationDegrees(25, {1, 0, 0}));
    b.setColorJitter(0.08f, r.nextUint());
    b.setColor(petal);
    const int count = 6;
    for (int i = 0; i < count; ++i) {
        const float a = (360.f * static_cast<float>(i) / count) * math::kDegToRad;
        const Vector3 direction{std::cos(a), 0.18f, std::sin(a)};
        // Zero radii at both ends make a pointed petal, widest about halfway out and only a
        // quarter as thick as it is wide. The y part of the direction lifts the petals into a
        // shallow cup.
        b.tube({{0, 0, 0}, direction * 0.2f, direction * 0.38f}, {{0.f, 0.f}, {0.1f, 0.025f}, {0.f, 0.f}}, 4,
               {0, 1, 0});
    }
    b.setColorJitter(0);
    b.setColor({1.0f, 0.78f, 0.2f});
    // The disc has radius 0.1 and covers the point where the petals' inner tips meet.
    b.lathe({{0.1f, -0.03f}, {0.1f, 0.03f}, {0.f, 0.06f}}, 6);
    b.popTransform();
}

// Adds one mushroom at the current placement. The stem gets two sides fewer than the cap, so sides
// must be at least 5 to leave a closed stem.
void mushroom(MeshBuilder& b, SeededRandom& r, float scale, int sides, bool spots) {
    b.pushTransform(scaling({scale, scale, scale}));
    b.setColor(Palette::mushroomStem);
    b.lathe({{0.12f, 0}, {0.09f, 0.45f}, {0.1f, 0.58f}}, sides - 2);
    const Color cap = Palette::mushroomCap;
    const Color gills = shade(Palette::mushroomStem, 0.85f);
    b.setColor(gills);
    // The profile starts at the stem's top radius and height, runs outwards along the underside,
    // then climbs over the rim to a tip. Segment 0 is therefore the underside, the only one
    // coloured as gills.
    b.lathe({{0.1f, 0.58f}, {0.48f, 0.54f}, {0.44f, 0.7f}, {0.3f, 0.86f}, {0.f, 0.93f}}, sides,
            r.range(0.f, 40.f), [&](int segment, int) { return segment == 0 ? gills : cap; });
    if (spots) {
        b.setColor(Palette::mushroomStem);
        const Vector3 at[] = {{0.2f, 0.86f, 0.12f}, {-0.18f, 0.84f, 0.16f}, {0.02f, 0.8f, -0.32f}};
        for (const Vector3& p : at) {
            // Turns each spot's up axis to point away from (0, 0.4, 0), a point inside the
            // mushroom, so it lies roughly flush with the curved cap. For the last spot that
            // direction is (0.02, 0.4, -0.32) before normalising.
            b.pushTransform(translation(p) * glm::mat4_cast(glm::rotation(
                                                 math::kUp, glm::normalize(p - Vector3{0, 0.4f, 0}))));
            // The base sits 0.02 below the placement point, sinking the rim of the spot towards
            // the cap.
            b.lathe({{0.06f, -0.02f}, {0.f, 0.03f}}, 4);
            b.popTransform();
        }
    }
    b.popTransform();
}

void mushrooms(MeshBuilder& b, SeededRandom& r) {
    mushroom(b, r, r.range(1.05f, 1.2f), 7, true);
    // The turn of -12 degrees about z leans the small mushroom towards +x, away from the large
    // one. Its own scale is applied inside this placement, so the 0.45 and 0.2 offsets are not
    // shrunk.
    b.pushTransform(translation({0.45f, 0, 0.2f}) * rotationDegrees(-12, {0, 0, 1}));
    mushroom(b, r, 0.55f, 6, false);
    b.popTransform();
}

void crystal(MeshBuilder& b, SeededRandom& r) {
    b.setColorJitter(0.1f, r.nextUint());
    b.setColor(Palette::stone);
    // Flattens the sphere into a low rock: before jitter it spans y = 0 to 0.84, which becomes 0
    // to about 0.38.
    b.pushTransform(scaling({1, 0.45f, 1}));
    b.sphere({0, 0.42f, 0}, 0.42f, 1, 0.15f, r.nextUint());
    b.popTransform();
    struct Shard {
        float tiltX, tiltZ, radius, height;
    };
    const Shard shards[] = {{0, 0, 0.16f, 1.15f},
                            {22, 8, 0.11f, 0.75f},
                            {-18, 20, 0.1f, 0.65f},
                            {10, -26, 0.09f, 0.55f},
                            {-24, -14, 0.08f, 0.5f}};
    for (const Shard& s : shards) {
        const float height = s.height * r.range(0.9f, 1.15f);
        // Every shard starts at y = 0.15, inside the rock, so the bases are buried and the shards
        // fan out from one point. The z tilt is applied before the x tilt.
        b.pushTransform(translation({0, 0.15f, 0}) * rotationDegrees(s.tiltX, {1, 0, 0}) *
                        rotationDegrees(s.tiltZ, {0, 0, 1}));
        // A six-sided prism with a pointed end whose length follows the radius, not the drawn
        // height: radius 0.16 adds a tip of 0.288.
        b.lathe({{s.radius, 0}, {s.radius, height}, {0.f, height + s.radius * 1.8f}}, 6, r.range(0.f, 60.f),
                [](int, int side) { return side % 2 ? Palette::crystal : Palette::crystalDeep; });
        b.popTransform();
    }
    b.setColorJitter(0);
}

} // namespace

const std::array<NatureKind, NatureArt::kKindCount>& NatureArt::kinds() {
    static const std::array<NatureKind, kKindCount> all = {
        NatureKind::Pine, NatureKind::RoundTree, NatureKind::Palm,     NatureKind::Cactus,
        NatureKind::Bush, NatureKind::Flower,    NatureKind::Mushroom, NatureKind::Crystal};
    return all;
}

std::string_view NatureArt::name(NatureKind kind) {
    // Indexed by the enum's numeric value, so the order must match the enumerators, and a new kind
    // needs an entry here, in kinds() and in the switch in build().
    static constexpr std::string_view names[kKindCount] = {"Pine", "Round Tree", "Palm",     "Cactus",
                                                           "Bush", "Flower",     "Mushroom", "Crystal"};
    return names[static_cast<int>(kind)];
}

std::shared_ptr<Mesh> NatureArt::build(NatureKind kind, std::uint32_t seed) {
    // Adding the kind to the constant gives each kind a different input to the mix, even when the
    // seed is the same.
    SeededRandom random(mixSeed(0x4E4154555245ull + static_cast<std::uint64_t>(kind), seed));
    MeshBuilder b;
    switch (kind) {
    case NatureKind::Pine:
        pine(b, random);
        break;
    case NatureKind::RoundTree:
        roundTree(b, random);
        break;
    case NatureKind::Palm:
        palm(b, random);
        break;
    case NatureKind::Cactus:
        cactus(b, random);
        break;
    case NatureKind::Bush:
        bush(b, random);
        break;
    case NatureKind::Flower:
        flower(b, random);
        break;
    case NatureKind::Mushroom:
        mushrooms(b, random);
        break;
    case NatureKind::Crystal:
        crystal(b, random);
        break;
    }
    // The base sinks a little below the pivot, so nothing floats over a sloping facet.
    b.moveBy({0, -kSink - b.lowest(), 0});
    return b.build();
}

std::shared_ptr<const Mesh> NatureArt::mesh(NatureKind kind, std::uint32_t seed) {
    static std::map<std::pair<int, std::uint32_t>, std::shared_ptr<const Mesh>> cache;
    // Looking up a new key inserts an empty pointer, which marks the mesh as still to be built.
    // Entries are not removed, so the cache holds on to every mesh it has made.
    auto& slot = cache[{static_cast<int>(kind), seed}];
    if (!slot) slot = madeOnce(build(kind, seed));
    return slot;
}

std::shared_ptr<Material> NatureArt::material(NatureKind kind) {
    // A touch of light of their own keeps plants on the planet's shaded side from going murky.
    static std::shared_ptr<Material> plain = Materials::lit(Color::white(), {0.04f, 0.05f, 0.03f, 1});
    static std::shared_ptr<Material> glowing = Materials::lit(Color::white(), {0.08f, 0.22f, 0.3f, 1});
    // Both materials are created once and shared by all callers, so changing a returned material
    // affects every object that uses it.
    return kind == NatureKind::Crystal ? glowing : plain;
}

NatureKind NatureArt::kindFor(PlanetLook look, int index) {
    // Each planet grows what suits it, trees carrying the look and small plants between them.
    using K = NatureKind;
    // Rows are picked by the numeric value of the look, so their order must follow that enum. A
    // kind listed twice in a row turns up twice as often.
    static constexpr std::array<std::array<K, 6>, PlanetArt::kLookCount> mixes = {{
        {K::Cactus, K::Palm, K::Bush, K::Cactus, K::Flower, K::RoundTree}, // rocky desert
        {K::Pine, K::Crystal, K::Pine, K::Bush, K::Crystal, K::Flower}, // icy
        {K::Crystal, K::Mushroom, K::Pine, K::Bush, K::Crystal, K::Flower}, // volcanic
        {K::Palm, K::Cactus, K::RoundTree, K::Palm, K::Bush, K::Flower}, // ochre
        {K::Mushroom, K::Crystal, K::RoundTree, K::Mushroom, K::Flower, K::Bush}, // purple moon
        {K::RoundTree, K::Cactus, K::Pine, K::Bush, K::Mushroom, K::Flower}, // rust canyon
    }};
    const auto& mix = mixes[static_cast<std::size_t>(look)];
    const int size = static_cast<int>(mix.size());
    // The remainder of a negative number is negative in C++, so size is added before the second
    // remainder. Index -1 gives -1, then 5, the last entry; index 7 gives 1, then 7, then 1.
    return mix[static_cast<std::size_t>(((index % size) + size) % size)];
}

} // namespace ob::art
