// Test geometry, built with the engine's winding rule.
#include "engine/render/TestMeshes.h"

#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace ob::test {

// Builds flat squares and spheres as vertex and index lists and hands each to a new shared Mesh.
// Triangles are wound so that cross(b - a, c - a) points the same way as the normals: the squares
// fix this in their index order, while the sphere checks each triangle as it adds it. Here the
// first triangle, 0, 1, 2, gives a cross product along -z, matching n. Change the corner order,
// the indices and the normal together.
std::shared_ptr<Mesh> quadMesh(float size, const Color& color, const Vector2& uv) {
    const float h = size / 2;
    const Vector3 n{0, 0, -1};
    // Bottom-left, top-left, top-right, bottom-right: clockwise as seen from -z.
    std::vector<Vertex> v{{{-h, -h, 0}, n, color, uv},
                          {{-h, h, 0}, n, color, uv},
                          {{h, h, 0}, n, color, uv},
                          {{h, -h, 0}, n, color, uv}};
    return std::make_shared<Mesh>(std::move(v), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

std::shared_ptr<Mesh> backwardQuadMesh(float size, const Color& color) {
    const float h = size / 2;
    const Vector3 n{0, 0, 1};
    std::vector<Vertex> v{{{-h, -h, 0}, n, color, {}},
                          {{-h, h, 0}, n, color, {}},
                          {{h, h, 0}, n, color, {}},
                          {{h, -h, 0}, n, color, {}}};
    // Swapping the last two indices of each triangle turns the cross product to +z, in agreement
    // with the normal above.
    return std::make_shared<Mesh>(std::move(v), std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
}

std::shared_ptr<Mesh> sphereMesh(float radius, int rings, int segments, const Color& color) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= rings; ++i) {
        const float theta = math::kPi * static_cast<float>(i) / static_cast<float>(rings);
        // Both loops include their end value, so the first and last columns share positions but
        // carry u = 0 and u = 1. Rings and segments must be above zero, as both are divisors.
        for (int j = 0; j <= segments; ++j) {
            const float phi = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(segments);
            const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi)};
            vertices.push_back({n * radius,
                                n,
                                color,
                                {static_cast<float>(j) / static_cast<float>(segments),
                                 static_cast<float>(i) / static_cast<float>(rings)}});
        }
    }
    // A row holds segments + 1 vertices: with 8 segments, at(2, 3) is 21.
    auto at = [segments](int i, int j) { return static_cast<std::uint32_t>(i * (segments + 1) + j); };
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        const Vector3 facing = glm::cross(pb - pa, pc - pa);
        if (glm::dot(facing, facing) < 1e-12f) return; // degenerate at the poles
        // The sphere is centred on the origin, so the sum of the corners points outwards; a
        // negative dot product means the triangle faces inwards and is reversed.
        if (glm::dot(facing, pa + pb + pc) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace ob::test
