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

    // Empty once released to the backend (see allowReleaseAfterUpload).
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Counted at the last set(), so they stay after a release.
    std::size_t triangleCount() const { return indexCount_ / 3; }
    bool hasTriangles() const { return indexCount_ > 0 && vertexCount_ > 0; }
    const Bounds& bounds() const { return bounds_; }

    // Replaces the geometry; the backend uploads it again.
    void set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    unsigned version() const { return version_; }

    // For art made once that lives as long as the program and whose vertices nobody reads back:
    // a backend that is the program's only one may free the geometry once it holds its own copy
    // (the window's copy is all that a drawn mesh needs). Counts and bounds stay.
    void allowReleaseAfterUpload() { releasable_ = true; }
    bool releasableAfterUpload() const { return releasable_; }
    bool released() const { return released_; }
    // Called by the backend after its upload.
    void releaseGeometry() const;

    mutable std::uintptr_t backendHandle = 0;
    mutable unsigned backendVersion = 0;

private:
    void computeBounds();

    // Mutable for releaseGeometry(): letting the CPU copy go is the backend's bookkeeping, like
    // its handle, and changes nothing that is drawn.
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<std::uint32_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    Bounds bounds_;
    unsigned version_ = 1;
    bool releasable_ = false;
    mutable bool released_ = false;
};

} // namespace ob
