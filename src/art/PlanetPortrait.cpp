// A small rasteriser: the planet's facets seen from the front, nearest facet kept per sample,
// four samples per pixel for soft edges. Colours follow the planet shader: the barren vertex
// colour gives way to green where the facet's greening order is below the progress.
#include "art/PlanetPortrait.h"
#include "art/MadeOnce.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace ob::art {

namespace {

// Draws a planet mesh into a small image on the CPU. The build method projects the facets that
// face the viewer, without perspective, onto a grid kSamples times finer than the picture, shades
// each as one flat colour, and keeps the nearest facet per sample in two parallel arrays, one of
// depths and one of colours. A second pass averages each block of samples into a pixel with
// straight alpha. The sprite method puts a cache in front of this, so asking again for the same
// picture skips the drawing.
constexpr int kSamples = 2; // per pixel along each axis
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

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line a-b the
// point lies, and 0 means on it. With a (0,0), b (4,0) and p (0,3) it gives 12.
float edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

std::shared_ptr<Texture> PlanetPortrait::build(PlanetLook look, std::uint32_t seed, float progress, int size) {
    const std::shared_ptr<const Mesh> mesh = PlanetArt::mesh(look, seed);
    const int n = size * kSamples;
    // The start depth lies far behind the planet, so the first facet to cover a sample wins it.
    std::vector<float> depth(static_cast<std::size_t>(n * n), 1e9f);
    std::vector<Color> color(static_cast<std::size_t>(n * n), Color(0, 0, 0, 0));

    // Seen a little from above, turned so that craters and mountains catch the light.
    const Quaternion view = math::euler(-20, 35, 0);
    const Vector3 light = glm::normalize(Vector3(-0.6f, 0.55f, -0.6f)); // towards the light
    // Half the mesh's width plus a 4 percent margin: for a width of 2 the extent is 1.04, and a
    // point at x = 1 lands at about 0.98 of the grid.
    const float extent = mesh->bounds().size().x * 0.5f * 1.04f;
    const auto toPixel = [&](const Vector3& p) {
        return Vector2((p.x / extent * 0.5f + 0.5f) * static_cast<float>(n), (p.y / extent * 0.5f + 0.5f) * static_cast<float>(n));
    };

    const auto& vertices = mesh->vertices();
    const auto& indices = mesh->indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& v0 = vertices[indices[i]];
        const Vertex& v1 = vertices[indices[i + 1]];
        const Vertex& v2 = vertices[indices[i + 2]];
        const Vector3 a = view * v0.position, b = view * v1.position, c = view * v2.position;
        // The first corner speaks for the whole facet, in normal, colour and uv alike, which gives
        // the flat faceted look.
        const Vector3 normal = glm::normalize(view * v0.normal);
        if (normal.z > 0) continue; // facing away from the viewer, who looks along +z
        const Vector2 pa = toPixel(a), pb = toPixel(b), pc = toPixel(c);
        const float area = edge(pa, pb, pc);
        if (std::abs(area) < 1e-6f) continue;

        // For order 0.5 the blend runs from 0.44 to 0.56; progress 0.53 gives t = 0.75 and so
        // about 0.84 green.
        const float grown = smoothStep(v0.uv.x - kGreenEdge, v0.uv.x + kGreenEdge, progress);
        const Color green = math::lerp(kGreenLow, kGreenHigh, v0.uv.y);
        const Color surface = math::lerp(v0.color, green, grown);
        const float lit = 0.28f + 0.9f * std::max(glm::dot(normal, light), 0.f);
        const Color shaded(surface.r * lit, surface.g * lit, surface.b * lit, 1);
        // One mean depth for the whole facet, not one per sample; smaller is nearer, as the view
        // runs along +z.
        const float z = (a.z + b.z + c.z) / 3;

        // The facet's bounding box, clipped to the grid so that the sample index stays inside both
        // arrays.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w0 = edge(pb, pc, p), w1 = edge(pc, pa, p), w2 = edge(pa, pb, p);
                // Either winding is accepted by following the sign of the area. Samples exactly on
                // an edge count as inside, so neighbouring facets leave no gap, and the depth test
                // settles the ones both cover.
                const bool inside = area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0);
                const std::size_t at = static_cast<std::size_t>(y * n + x);
                if (!inside || z >= depth[at]) continue;
                depth[at] = z;
                color[at] = shaded;
            }
    }

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size * size * 4));
    const auto toByte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector4 sum(0, 0, 0, 0); // premultiplied, so empty samples add no colour
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color& c = color[static_cast<std::size_t>((y * kSamples + sy) * n + x * kSamples + sx)];
                    sum += Vector4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            const float alpha = sum.w / (kSamples * kSamples);
            // Divides the premultiplied sum by its alpha. Two covered samples of red 0.8 sum to
            // 1.6 with alpha 2, so red returns to 0.8 and alpha becomes 0.5. With no sample
            // covered, 0 avoids a division by zero.
            const float keep = sum.w > 0 ? 1 / sum.w : 0;
            std::uint8_t* out = &bytes[static_cast<std::size_t>((y * size + x) * 4)];
            out[0] = toByte(sum.x * keep);
            out[1] = toByte(sum.y * keep);
            out[2] = toByte(sum.z * keep);
            out[3] = toByte(alpha);
        }
    return std::make_shared<Texture>(size, size, Texture::Format::Rgba8, std::move(bytes));
}

std::shared_ptr<const Sprite> PlanetPortrait::sprite(PlanetLook look, std::uint32_t seed, float progress) {
    static std::map<std::tuple<int, std::uint32_t, int>, std::shared_ptr<const Sprite>> cache;
    // Progress is rounded first and the picture drawn from the rounded value, so 0.504 and 0.5
    // share one sprite whichever is asked for first.
    const int percent = static_cast<int>(std::lround(std::clamp(progress, 0.f, 1.f) * 100));
    auto& slot = cache[{static_cast<int>(look), seed, percent}];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(build(look, seed, static_cast<float>(percent) / 100)));
    return slot;
}

} // namespace ob::art
