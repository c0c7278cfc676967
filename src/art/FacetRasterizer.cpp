/*
 * Draws triangle meshes in software into a square RGBA picture, seen without perspective along +z.
 * draw and drawOver each hand rasterize two callbacks: one settles a facet's colour, the other
 * runs for each sample the facet covers. Both work on one colour buffer, finer than the picture by
 * samples_ each way, but only draw tests and writes depth, so solid meshes must come before the
 * glaze laid over them. bytes then averages the samples into pixels and leaves the buffers as they
 * are.
 */
#include "art/FacetRasterizer.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace ob::art {

namespace {

// Twice the signed area of triangle a, b, p: positive with p to the left of a to b when y points
// up, zero on the line. For a (0,0), b (4,0) and p (1,2) it is 8.
float edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Clamping comes first because lighting can push a colour above 1, which would wrap round in the
// cast; 0.5 becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

} // namespace

// depth_ is sized from width_ and color_ from depth_, so the members must stay declared in that
// order. The starting depth of 1e9 lets the first facet win at each sample. halfWidth must not be
// zero, as toSample divides by it.
FacetRasterizer::FacetRasterizer(int size, Vector2 center, float halfWidth, int samples)
    : size_(size), samples_(samples), width_(size * samples), center_(center), halfWidth_(halfWidth),
      depth_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(width_), 1e9f),
      color_(depth_.size(), Color::clear()) {}

void FacetRasterizer::setLighting(float ambient, float direct) {
    ambient_ = ambient;
    direct_ = direct;
}

// Facets turned from the light keep the ambient share. With ambient 0.35 and direct 0.85, a facet
// squarely facing the viewer gets about 0.35 + 0.85 * 0.593 = 0.85.
float FacetRasterizer::lighting(const Vector3& normal) const {
    const Vector3 light = glm::normalize(Vector3(-0.6f, 0.55f, -0.6f)); // towards the light
    return ambient_ + direct_ * std::max(glm::dot(normal, light), 0.f);
}

// Maps center_ to the middle of the buffer and halfWidth_ either side to its edges, dropping z.
// With 384 samples, centre 0 and halfWidth 2, x = 1 lands at 288. Row 0 is the lowest, since y is
// not flipped here.
Vector2 FacetRasterizer::toSample(const Vector3& p) const {
    const auto n = static_cast<float>(width_);
    return {((p.x - center_.x) / halfWidth_ * 0.5f + 0.5f) * n,
            ((p.y - center_.y) / halfWidth_ * 0.5f + 0.5f) * n};
}

template <class Facet, class Visit>
void FacetRasterizer::rasterize(const Mesh& mesh, const Placement& placement, Facet&& facet,
                                Visit&& visit) const {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    const auto place = [&](const Vector3& p) {
        return placement.rotation * (p * placement.scale) + placement.position;
    };
    const int n = width_;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& v0 = vertices[indices[i]];
        const Vector3 a = place(v0.position), b = place(vertices[indices[i + 1]].position),
                      c = place(vertices[indices[i + 2]].position);
        // The first vertex's normal stands for the whole triangle, which gives flat facets, so a
        // mesh needs its facet normal there.
        const Vector3 normal = glm::normalize(placement.rotation * v0.normal);
        if (normal.z > 0) continue; // facing away from the viewer, who looks along +z
        const Vector2 pa = toSample(a), pb = toSample(b), pc = toSample(c);
        const float area = edge(pa, pb, pc);
        if (std::abs(area) < 1e-6f) continue;
        facet(v0, normal);
        // One depth serves the whole triangle, so triangles are ordered as wholes: corners at 1, 2
        // and 3 count as 2 all over.
        const float z = (a.z + b.z + c.z) / 3;

        // The bounds are clipped to the buffer; a triangle wholly outside leaves an empty range
        // and visits nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w0 = edge(pb, pc, p), w1 = edge(pc, pa, p), w2 = edge(pa, pb, p);
                // Either winding is accepted, because the normal has already decided which way the
                // facet faces.
                const bool inside =
                    area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0);
                if (inside) visit(static_cast<std::size_t>(y * n + x), z);
            }
    }
}

void FacetRasterizer::draw(const Mesh& mesh, const Placement& placement, const Shade& shade) {
    Color shaded;
    rasterize(
        mesh, placement,
        [&](const Vertex& first, const Vector3& normal) {
            const Color surface = shade ? shade(first) : first.color;
            const float lit = lighting(normal);
            shaded = Color(surface.r * lit, surface.g * lit, surface.b * lit, 1);
        },
        [&](std::size_t at, float z) {
            // At equal depth the facet drawn earlier stays.
            if (z >= depth_[at]) return;
            depth_[at] = z;
            color_[at] = shaded;
        });
}

// The glaze ignores depth and lighting, so it also covers solids that lie in front of it.
void FacetRasterizer::drawOver(const Mesh& mesh, const Placement& placement, const Glaze& glaze) {
    Color over;
    rasterize(
        mesh, placement, [&](const Vertex&, const Vector3& normal) { over = glaze(normal); },
        [&](std::size_t at, float) {
            Color& under = color_[at];
            // Blends colours that are not premultiplied. A top of 1 at alpha 0.5 over an opaque
            // 0.2 gives alpha 1 and 0.5 + 0.1 = 0.6. The early return avoids dividing by zero
            // where both are clear.
            const float a = over.a + under.a * (1 - over.a);
            if (a <= 0) return;
            const auto mix = [&](float top, float bottom) {
                return (top * over.a + bottom * under.a * (1 - over.a)) / a;
            };
            under = Color(mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), a);
        });
}

std::vector<std::uint8_t> FacetRasterizer::bytes(bool topRowFirst) const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size_ * size_ * 4));
    const int perPixel = samples_ * samples_;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            Vector4 sum(0, 0, 0, 0); // premultiplied, so empty samples add no colour
            for (int sy = 0; sy < samples_; ++sy)
                for (int sx = 0; sx < samples_; ++sx) {
                    const Color& c =
                        color_[static_cast<std::size_t>((y * samples_ + sy) * width_ + x * samples_ + sx)];
                    sum += Vector4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            const float alpha = sum.w / static_cast<float>(perPixel);
            // Dividing by the summed alpha undoes the premultiplying, so edges fade without
            // darkening: one opaque red sample among four gives red 255 at alpha 64.
            const float keep = sum.w > 0 ? 1 / sum.w : 0;
            const int row = topRowFirst ? size_ - 1 - y : y;
            std::uint8_t* pixel = &out[static_cast<std::size_t>((row * size_ + x) * 4)];
            pixel[0] = toByte(sum.x * keep);
            pixel[1] = toByte(sum.y * keep);
            pixel[2] = toByte(sum.z * keep);
            pixel[3] = toByte(alpha);
        }
    return out;
}

} // namespace ob::art
