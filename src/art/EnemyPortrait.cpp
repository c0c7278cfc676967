// A small rasteriser: the ship's facets lit and kept nearest per sample, then the shell's front
// facets laid over them with the shield shader's rim-bright, see-through shading; four samples per
// pixel for soft edges.
#include "art/EnemyPortrait.h"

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

constexpr int kSamples = 2; // per pixel along each axis

struct Facet {
    Vector3 a, b, c; // in view space: x right, y up, z away from the viewer
    Vector3 normal;
};

struct Canvas {
    int n = 0;
    float extent = 1; // view units from the centre to an edge
    std::vector<float> depth;
    std::vector<Color> color;

    Vector2 toSample(const Vector3& p) const {
        return {(p.x / extent * 0.5f + 0.5f) * static_cast<float>(n),
                (p.y / extent * 0.5f + 0.5f) * static_cast<float>(n)};
    }
};

float edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Calls `shade(index, depth)` for every sample the facet covers.
template <class Shade> void cover(const Canvas& canvas, const Facet& f, Shade&& shade) {
    const Vector2 pa = canvas.toSample(f.a), pb = canvas.toSample(f.b), pc = canvas.toSample(f.c);
    const float area = edge(pa, pb, pc);
    if (std::abs(area) < 1e-6f) return;
    const int n = canvas.n;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float w0 = edge(pb, pc, p) / area, w1 = edge(pc, pa, p) / area, w2 = edge(pa, pb, p) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            shade(static_cast<std::size_t>(y * n + x), w0 * f.a.z + w1 * f.b.z + w2 * f.c.z);
        }
}

// The facets of `mesh` placed by `toView`, those facing the viewer only.
std::vector<std::pair<Facet, Color>> facing(const Mesh& mesh, const Matrix4& toView) {
    std::vector<std::pair<Facet, Color>> out;
    const auto& v = mesh.vertices();
    const auto& index = mesh.indices();
    const glm::mat3 turn(toView);
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        const Vertex& a = v[index[i]];
        auto place = [&](const Vertex& vertex) { return Vector3(toView * Vector4(vertex.position, 1)); };
        const Facet f{place(a), place(v[index[i + 1]]), place(v[index[i + 2]]),
                      glm::normalize(turn * a.normal)};
        if (f.normal.z < 0) out.push_back({f, a.color});
    }
    return out;
}

// The ship: its hull, pods and rotor where they sleep, lit from the upper left like the game's sun.
void drawShip(Canvas& canvas, const Matrix4& shipToView) {
    const EnemyMounts mounts = EnemyArt::mounts();
    const std::pair<EnemyPart, Vector3> parts[] = {{EnemyPart::Body, {0, 0, 0}},
                                                   {EnemyPart::PropulsorLeft, mounts.propulsorLeftAsleep},
                                                   {EnemyPart::PropulsorRight, mounts.propulsorRightAsleep},
                                                   {EnemyPart::Weapon, mounts.weaponAsleep}};
    const Vector3 light = glm::normalize(Vector3(-0.5f, 0.7f, -0.5f)); // towards the light
    for (const auto& [part, at] : parts) {
        const Matrix4 place = shipToView * glm::translate(Matrix4(1), at);
        for (const auto& [f, base] : facing(*EnemyArt::build(part), place)) {
            const float lit = 0.35f + 0.85f * std::max(glm::dot(f.normal, light), 0.f);
            const Color shaded(std::min(base.r * lit, 1.f), std::min(base.g * lit, 1.f),
                               std::min(base.b * lit, 1.f), 1);
            cover(canvas, f, [&](std::size_t sample, float z) {
                if (z >= canvas.depth[sample]) return;
                canvas.depth[sample] = z;
                canvas.color[sample] = shaded;
            });
        }
    }
}

// The shell over it, shaded as the shield shader does: brighter and more opaque towards the rim.
void drawShell(Canvas& canvas, const Mesh& shell, const Color& tint, const Matrix4& shellToView) {
    for (const auto& [f, base] : facing(shell, shellToView)) {
        float fresnel = 1 - std::abs(f.normal.z);
        fresnel *= fresnel;
        const float glow = 0.5f + 1.5f * fresnel;
        const Color over(std::min(tint.r * glow, 1.f), std::min(tint.g * glow, 1.f),
                         std::min(tint.b * glow, 1.f), std::clamp(0.15f + 0.85f * fresnel, 0.f, 1.f));
        cover(canvas, f, [&](std::size_t sample, float) {
            Color& under = canvas.color[sample];
            const float a = over.a + under.a * (1 - over.a);
            if (a <= 0) return;
            auto mix = [&](float top, float bottom) {
                return (top * over.a + bottom * under.a * (1 - over.a)) / a;
            };
            under = Color(mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a);
        });
    }
}

} // namespace

std::shared_ptr<Texture> EnemyPortrait::build(EnemyShell shell, const Color& tint,
                                              const EnemyPortraitView& view, int size) {
    // View space: the camera's direction of view becomes +z, the shell's up stays up, and the
    // shell's outline sits in the middle of the picture.
    const std::shared_ptr<Mesh> outline = EnemyArt::build(shell);
    Matrix4 shellToView = glm::mat4_cast(glm::inverse(math::lookRotation(view.looking)));
    Vector2 low(1e9f), high(-1e9f);
    for (const Vertex& v : outline->vertices()) {
        const Vector3 p(shellToView * Vector4(v.position, 1));
        low = glm::min(low, Vector2(p));
        high = glm::max(high, Vector2(p));
    }
    shellToView = glm::translate(Matrix4(1), Vector3(-(low + high) * 0.5f, 0)) * shellToView;
    Canvas canvas;
    canvas.n = size * kSamples;
    canvas.extent = std::max(high.x - low.x, high.y - low.y) * 0.5f * EnemyPortrait::kMargin;
    canvas.depth.assign(static_cast<std::size_t>(canvas.n * canvas.n), 1e9f);
    canvas.color.assign(static_cast<std::size_t>(canvas.n * canvas.n), Color(0, 0, 0, 0));
    drawShip(canvas, shellToView * view.shipToShell);
    drawShell(canvas, *outline, tint, shellToView);

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size * size * 4));
    const auto toByte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    const int n = canvas.n;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector4 sum(0, 0, 0, 0); // premultiplied, so empty samples add no colour
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color& c =
                        canvas.color[static_cast<std::size_t>((y * kSamples + sy) * n + x * kSamples + sx)];
                    sum += Vector4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            const float keep = sum.w > 0 ? 1 / sum.w : 0;
            std::uint8_t* out = &bytes[static_cast<std::size_t>((y * size + x) * 4)];
            out[0] = toByte(sum.x * keep);
            out[1] = toByte(sum.y * keep);
            out[2] = toByte(sum.z * keep);
            out[3] = toByte(sum.w / (kSamples * kSamples));
        }
    return std::make_shared<Texture>(size, size, Texture::Format::Rgba8, std::move(bytes));
}

std::shared_ptr<const Sprite> EnemyPortrait::sprite(EnemyShell shell, const Color& tint,
                                                    const EnemyPortraitView& view) {
    static std::map<std::tuple<int, float, float, float>, std::shared_ptr<const Sprite>> cache;
    auto& slot = cache[{static_cast<int>(shell), tint.r, tint.g, tint.b}];
    if (!slot) slot = std::make_shared<Sprite>(madeOnce(build(shell, tint, view)));
    return slot;
}

} // namespace ob::art
