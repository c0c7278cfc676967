// The catalogue lists each family's pieces with the triangle budget each must keep: a planet
// 2000-5000, a nature object 20-200, a ship 100-600, the sky a few thousand, so the whole scene
// stays cheap enough for a software renderer at 60 frames per second.
#include "art/Catalogue.h"

#include "art/EnemyArt.h"
#include "art/FlareArt.h"
#include "art/NatureArt.h"
#include "art/PlanetArt.h"
#include "art/PropArt.h"
#include "art/ShipArt.h"
#include "art/SkyArt.h"
#include "art/SpriteArt.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ob::art {

namespace {

// A triangle range on its way into a MeshEntry's minTriangles and maxTriangles. Planets, nature
// objects and the enemy's extra shells have one range for their whole loop, so they write it
// straight into the entry.
struct Budget {
    int min, max;
};

// The switch names its parts one by one and has no default, which lets a compiler with switch
// warnings point out a newly added ShipPart that has no range yet.
Budget shipBudget(ShipPart part) {
    switch (part) {
    case ShipPart::Body:
        return {100, 600};
    case ShipPart::Shield:
        return {40, 400};
    case ShipPart::Flame:
        return {12, 120};
    case ShipPart::LaserBeam:
        return {12, 60};
    }
    // Reached only by a value outside the cases above. A range of 0 to 0 leaves no room for a
    // single triangle, so such a part cannot pass as having a budget.
    return {0, 0};
}

// Both propulsors come from the same builder, one mirrored, so they share a range. The Shield
// range is the one that covers the bubble shell, because EnemyArt builds the bubble for that part.
Budget enemyBudget(EnemyPart part) {
    switch (part) {
    case EnemyPart::Body:
        return {80, 400};
    case EnemyPart::PropulsorLeft:
    case EnemyPart::PropulsorRight:
    case EnemyPart::Weapon:
        return {20, 200};
    case EnemyPart::Shield:
        return {40, 400};
    }
    return {0, 0};
}

// Unlike the ship and enemy tables, this one has a default: a prop added later gets 40 to 400
// without any warning, so give it a case of its own if that range does not suit it.
Budget propBudget(Prop prop) {
    switch (prop) {
    case Prop::Ring:
        return {48, 400};
    case Prop::ShockWave:
    case Prop::Blast:
        return {80, 400};
    default:
        return {40, 400};
    }
}

// The sky is drawn behind everything every frame, so it stays within a ship or two of triangles.
Budget skyBudget(SkyPart part) {
    // Stars alone get the larger range; each other sky part falls under 200 to 1200.
    return part == SkyPart::Stars ? Budget{1000, 3000} : Budget{200, 1200};
}

} // namespace

// The list is filled on the first call, by a lambda that runs once, and the returned reference
// stays valid from then on. Filling it stores names, numbers and closures only; a mesh or material
// is asked for when a caller invokes the closure.
const std::vector<MeshEntry>& Catalogue::meshes() {
    static const std::vector<MeshEntry> entries = [] {
        std::vector<MeshEntry> list;
        // The values are positional and must follow the member order of MeshEntry. Each closure
        // captures its loop variable by value, since it outlives the loop; a capture by reference
        // would dangle.
        for (PlanetLook look : PlanetArt::looks())
            list.push_back({"Planet " + std::string(PlanetArt::name(look)), "Planet", 2000, 5000,
                            [look] { return PlanetArt::mesh(look); },
                            [look](std::uint32_t seed) { return PlanetArt::build(look, seed); }, true,
                            [] { return PlanetArt::material(); }});
        for (NatureKind kind : NatureArt::kinds())
            list.push_back({"Nature " + std::string(NatureArt::name(kind)), "Nature", 20, 200,
                            [kind] { return NatureArt::mesh(kind); },
                            [kind](std::uint32_t seed) { return NatureArt::build(kind, seed); }, true,
                            [kind] { return NatureArt::material(kind); }});
        // Ship parts are built without randomness: the build closure takes the seed to fit the
        // common signature but ignores it, and `seeded` is false to tell callers that two seeds
        // give the same mesh.
        for (ShipPart part : ShipArt::parts()) {
            const Budget budget = shipBudget(part);
            list.push_back({std::string(ShipArt::name(part)), "Ship", budget.min, budget.max,
                            [part] { return ShipArt::mesh(part); },
                            [part](std::uint32_t) { return ShipArt::build(part); }, false,
                            [part] { return ShipArt::material(part); }});
        }
        for (EnemyPart part : EnemyArt::parts()) {
            const Budget budget = enemyBudget(part);
            list.push_back({std::string(EnemyArt::name(part)), "Enemy", budget.min, budget.max,
                            [part] { return EnemyArt::mesh(part); },
                            [part](std::uint32_t) { return EnemyArt::build(part); }, false,
                            [part] { return EnemyArt::material(part); }});
        }
        // The other kinds' shells; the bubble is the enemy's shield above.
        for (EnemyShell shell : EnemyArt::shells()) {
            // Without this skip the same bubble mesh would be listed twice, under "Enemy Shield"
            // and "Enemy Shell Bubble". Five shells less this one add four entries.
            if (shell == EnemyShell::Bubble) continue;
            // EnemyArt has no material per shell, so these entries borrow the shield part's, the
            // same shared object for all of them.
            list.push_back({std::string(EnemyArt::name(shell)), "Enemy", 20, 300,
                            [shell] { return EnemyArt::mesh(shell); },
                            [shell](std::uint32_t) { return EnemyArt::build(shell); }, false,
                            [] { return EnemyArt::material(EnemyPart::Shield); }});
        }
        // Sky parts pass the seed on to their builder, hence `seeded` is true, as for planets and
        // nature objects.
        for (SkyPart part : SkyArt::parts()) {
            const Budget budget = skyBudget(part);
            list.push_back({std::string(SkyArt::name(part)), "Sky", budget.min, budget.max,
                            [part] { return SkyArt::mesh(part); },
                            [part](std::uint32_t seed) { return SkyArt::build(part, seed); }, true,
                            [part] { return SkyArt::material(part); }});
        }
        for (Prop prop : PropArt::props()) {
            const Budget budget = propBudget(prop);
            list.push_back({std::string(PropArt::name(prop)), "Prop", budget.min, budget.max,
                            [prop] { return PropArt::mesh(prop); },
                            [prop](std::uint32_t) { return PropArt::build(prop); }, false,
                            [prop] { return PropArt::material(prop); }});
        }
        return list;
    }();
    return entries;
}

// Filled once on first use, like the mesh list. In each entry `sprite` hands out the family's
// shared picture, while `build` calls the texture builder again.
const std::vector<SpriteEntry>& Catalogue::sprites() {
    static const std::vector<SpriteEntry> entries = [] {
        std::vector<SpriteEntry> list;
        for (SpriteKind kind : SpriteArt::kinds())
            list.push_back({std::string(SpriteArt::name(kind)), SpriteArt::width(kind),
                            SpriteArt::height(kind), SpriteArt::round(kind), false,
                            [kind] { return SpriteArt::sprite(kind); },
                            [kind] { return SpriteArt::build(kind); }});
        // The size is written here as 256 by 64 instead of being asked of SpriteArt, so a change
        // to the gauge's texture size has to be repeated here. Names count from zero: "Laser Gauge
        // 0", "Laser Gauge 1" and so on.
        for (int frame = 0; frame < SpriteArt::kLaserGaugeFrames; ++frame)
            list.push_back(
                {"Laser Gauge " + std::to_string(frame), 256, 64, true, false,
                 [frame] { return SpriteArt::laserGaugeFrames()[static_cast<std::size_t>(frame)]; },
                 [frame] { return SpriteArt::buildLaserGaugeFrame(frame); }});
        // Flares are the only sprites marked additive, and all of them are marked round as well,
        // so each must have fully transparent corners.
        for (FlareElement element : FlareArt::elements())
            list.push_back({std::string(FlareArt::name(element)), FlareArt::width(element),
                            FlareArt::height(element), true, true,
                            [element] { return FlareArt::sprite(element); },
                            [element] { return FlareArt::build(element); }});
        return list;
    }();
    return entries;
}

// An entry has a single closure, which asks ParticleArt for the preset at each call; nothing of
// the preset is kept in the list.
const std::vector<ParticleEntry>& Catalogue::particles() {
    static const std::vector<ParticleEntry> entries = [] {
        std::vector<ParticleEntry> list;
        for (ParticleEffect effect : ParticleArt::effects())
            list.push_back(
                {std::string(ParticleArt::name(effect)), [effect] { return ParticleArt::preset(effect); }});
        return list;
    }();
    return entries;
}

} // namespace ob::art
