// Triangles with per-vertex normals, colours and texture coordinates.
// Winding: a triangle (a, b, c) faces the side of cross(b - a, c - a), which is clockwise as seen
// from that side in the left-handed world; back faces are culled.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

#include <cstdint>
#include <vector>

namespace ob {

struct Vertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Color color = Color::white();
    Vector2 uv{0, 0};
};

struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

class Mesh : public Resource {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& bounds() const { return bounds_; }

    // Replaces the geometry; the backend uploads it again.
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    unsigned version() const { return version_; }

    mutable std::uintptr_t backendHandle = 0;
    mutable unsigned backendVersion = 0;

private:
    void computeBounds();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    unsigned version_ = 1;
};

} // namespace ob
