// The planet's facets drawn flat by the facet rasteriser. Colours follow the planet shader: the
// barren vertex colour gives way to green where the facet's greening order is below the progress.
#include "art/PlanetPortrait.h"

#include "art/FacetRasterizer.h"
#include "art/MadeOnce.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ob::art {

namespace {

// The planet shader's greens and the soft edge of the greening front.
constexpr Color kGreenLow{0.13f, 0.50f, 0.18f, 1};
constexpr Color kGreenHigh{0.45f, 0.72f, 0.28f, 1};
// Half the width of the blend. A facet of order 0.06 starts to turn at progress 0, and one of
// order 0.94 is finished at exactly 1.
constexpr float kGreenEdge = 0.06f;

float smoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

} // namespace

Color PlanetPortrait::surface(const Vertex& first, float progress) {
    const float grown = smoothStep(first.uv.x - kGreenEdge, first.uv.x + kGreenEdge, progress);
    const Color green = math::lerp(kGreenLow, kGreenHigh, first.uv.y);
    return math::lerp(first.color, green, grown);
}

std::shared_ptr<Texture> PlanetPortrait::build(PlanetLook look, std::uint32_t seed, float progress,
                                               int size) {
    const std::shared_ptr<const Mesh> mesh = PlanetArt::mesh(look, seed);
    // Seen a little from above, turned so that craters and mountains catch the light.
    const Placement view{math::euler(-20, 35, 0), {0, 0, 0}, 1};
    FacetRasterizer raster(size, {0, 0}, mesh->bounds().size().x * 0.5f * 1.04f);
    raster.draw(*mesh, view, [progress](const Vertex& first) { return surface(first, progress); });
    return std::make_shared<Texture>(size, size, Texture::Format::Rgba8, raster.bytes());
}

std::shared_ptr<const Sprite> PlanetPortrait::sprite(PlanetLook look, std::uint32_t seed, float progress) {
    static std::map<std::tuple<int, std::uint32_t, int>, std::shared_ptr<const Sprite>> cache;
    const int percent = static_cast<int>(std::lround(std::clamp(progress, 0.f, 1.f) * 100));
    auto& slot = cache[{static_cast<int>(look), seed, percent}];
    if (!slot)
        slot = std::make_shared<Sprite>(madeOnce(build(look, seed, static_cast<float>(percent) / 100)));
    return slot;
}

} // namespace ob::art
