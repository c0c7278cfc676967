#include "art/AppIcon.h"

#include "art/FacetRasterizer.h"
#include "art/NatureArt.h"
#include "art/PlanetArt.h"
#include "art/PlanetPortrait.h"
#include "art/ShipArt.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ob::art {

namespace {

constexpr PlanetLook kLook = PlanetLook::Ochre;
constexpr std::uint32_t kSeed = 3;
// Half restored: the orange mesas and the green that takes them back both show.
constexpr float kProgress = 0.55f;
// Degrees from the top of the planet to the tree's spot, towards the upper left.
constexpr float kTreeSpot = 28;
// Tree heights in planet radii, with this share of it sunk into the ground (a shorter trunk).
constexpr float kTreeHeight = 1.4f;
constexpr float kSmallTreeHeight = 1.6f;
constexpr float kTreeSink = 0.25f;
constexpr float kShipScale = 0.4f;
// Brighter shadows than in play, so the dark side does not merge with a dark panel.
constexpr float kAmbientLight = 0.42f;
constexpr float kDirectLight = 0.8f;
// Below this size the ship would be a few pixels of noise: the planet and its tree fill the icon.
constexpr int kShipFromSize = 32;

struct Part {
    std::shared_ptr<const Mesh> mesh;
    Placement placement;
    FacetRasterizer::Shade shade;
};

std::vector<Part> compose(int size) {
    std::vector<Part> parts;
    const Quaternion planetTurn = math::euler(-20, 35, 0);
    parts.push_back({PlanetArt::build(kLook, kSeed), {planetTurn, {0, 0, 0}, 1}, [](const Vertex& first) {
                         return PlanetPortrait::surface(first, kProgress);
                     }});

    // The tree stands on the planet's upper left shoulder, leaning out from the centre.
    const Vector3 up = math::angleAxis(kTreeSpot, {0, 0, 1}) * math::kUp;
    const SurfaceSpot spot = PlanetArt::spotAt(kLook, glm::inverse(planetTurn) * up, kSeed, 40);
    std::shared_ptr<const Mesh> tree = NatureArt::build(NatureKind::RoundTree, kSeed);
    const float treeHeight = size < kShipFromSize ? kSmallTreeHeight : kTreeHeight;
    const Vector3 base = planetTurn * (spot.position - spot.up * (kTreeSink * treeHeight));
    parts.push_back({tree, {planetTurn * spot.rotation, base, treeHeight / tree->bounds().size().y}, {}});

    if (size >= kShipFromSize) {
        // Climbing away to the upper right, banked so that its back and both wings show.
        const Quaternion shipTurn = math::lookRotation(glm::normalize(Vector3(-0.75f, 0.5f, 0.25f)),
                                                       glm::normalize(Vector3(0.25f, 0.45f, -1)));
        parts.push_back({ShipArt::build(ShipPart::Body), {shipTurn, {0.95f, 1.05f, -2}, kShipScale}, {}});
    }
    return parts;
}

// The square around everything drawn, `margin` of its width left clear on each side.
std::pair<Vector2, float> frame(const std::vector<Part>& parts, float margin) {
    Vector2 low(1e9f), high(-1e9f);
    for (const Part& part : parts)
        for (const Vertex& v : part.mesh->vertices()) {
            const Vector3 p =
                part.placement.rotation * (v.position * part.placement.scale) + part.placement.position;
            low = glm::min(low, Vector2(p));
            high = glm::max(high, Vector2(p));
        }
    const float half = std::max(high.x - low.x, high.y - low.y) * 0.5f;
    return {(low + high) * 0.5f, half / (1 - 2 * margin)};
}

std::vector<std::uint8_t> draw(int size, float margin) {
    const std::vector<Part> parts = compose(size);
    const auto [center, halfWidth] = frame(parts, margin);
    FacetRasterizer raster(size, center, halfWidth, size < 64 ? 8 : 4);
    raster.setLighting(kAmbientLight, kDirectLight);
    for (const Part& part : parts)
        raster.draw(*part.mesh, part.placement, part.shade);
    return raster.bytes(true);
}

} // namespace

std::vector<std::uint8_t> AppIcon::render(int size) {
    return draw(size, size < kShipFromSize ? 0 : 0.02f);
}

std::vector<std::uint8_t> AppIcon::renderMaskable(int size) {
    // The art's square inside the safe circle (80 % of the width): its diagonal is the circle's.
    std::vector<std::uint8_t> art = draw(size, 0.5f - 0.4f / std::sqrt(2.f));
    const Color space{0.035f, 0.04f, 0.10f};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = &art[static_cast<std::size_t>((y * size + x) * 4)];
            // A soft glow behind the planet, so the cut shape is not a flat hole.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.55f;
            const float glow = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy) * 2.2f);
            const float back[3] = {space.r + 0.10f * glow, space.g + 0.16f * glow, space.b + 0.22f * glow};
            const float alpha = static_cast<float>(p[3]) / 255;
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(
                    std::lround(static_cast<float>(p[k]) * alpha + back[k] * 255 * (1 - alpha)));
            p[3] = 255;
        }
    return art;
}

} // namespace ob::art
