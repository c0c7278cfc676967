// Geometry with its bounds; the version lets the backend notice replaced geometry.
#include "engine/render/Mesh.h"

#include <algorithm>

namespace ob {

// No version bump is needed here: version_ starts at 1 and backendVersion at 0, so they already
// differ.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    vertexCount_ = vertices_.size();
    indexCount_ = indices_.size();
    computeBounds();
}

void Mesh::set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    vertexCount_ = vertices_.size();
    indexCount_ = indices_.size();
    // New geometry refills the vectors, so an earlier release no longer holds.
    released_ = false;
    computeBounds();
    ++version_;
}

void Mesh::releaseGeometry() const {
    if (!releasable_) return;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<Vertex>().swap(vertices_);
    std::vector<std::uint32_t>().swap(indices_);
    released_ = true;
}

void Mesh::computeBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Seeded from a vertex, not zero: x values 2 and 5 give 2..5, where a zero start would give
    // 0..5.
    bounds_.min = bounds_.max = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v.position);
        bounds_.max = glm::max(bounds_.max, v.position);
    }
}

} // namespace ob
