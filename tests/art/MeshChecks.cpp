// Edges are matched on positions rounded to a tenth of a thousandth, so corners computed twice
// by different trigonometry still meet.
#include "art/MeshChecks.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ob::art::test {

namespace {

using Key = std::tuple<long, long, long>;

// Rounds to whole steps of 0.0001: x values of 0.50001 and 0.50003 both become 5000 and count as
// the same corner. Coordinates must be finite, as lround has no useful answer for NaN or infinity.
Key key(const Vector3& p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Projects the point onto the triangle's plane. If the projection falls inside the triangle, the
// height above the plane is the distance; otherwise the nearest edge decides. A triangle without
// area has no plane and goes straight to its edges.
float pointTriangleDistance(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 n = glm::cross(b - a, c - a);
    const float area = glm::length(n);
    if (area > 0) {
        const Vector3 unit = n / area;
        const Vector3 projected = p - unit * glm::dot(p - a, unit);
        // u, v and w tell on which side of the three edges the projection lies. The normal comes
        // from the same corner order, so inside gives three non-negative values for either
        // winding.
        const float u = glm::dot(glm::cross(c - b, projected - b), unit);
        const float v = glm::dot(glm::cross(a - c, projected - c), unit);
        const float w = glm::dot(glm::cross(b - a, projected - a), unit);
        if (u >= 0 && v >= 0 && w >= 0) return std::abs(glm::dot(p - a, unit));
    }
    auto edge = [&](const Vector3& e0, const Vector3& e1) {
        const Vector3 d = e1 - e0;
        // t is how far along the edge the nearest point lies, held between its ends. The small
        // floor avoids dividing by zero when both ends coincide; t is then 0 and the distance is
        // to e0.
        const float t = std::clamp(glm::dot(p - e0, d) / std::max(glm::dot(d, d), 1e-20f), 0.f, 1.f);
        return glm::length(p - (e0 + d * t));
    };
    return std::min({edge(a, b), edge(b, c), edge(c, a)});
}

} // namespace

// The order matters: indices are checked before the triangle loop uses them to reach vertices, and
// values are known to be finite before areas are measured. The first problem found is returned.
std::string validityProblem(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (indices.empty()) return "no triangles";
    if (indices.size() % 3 != 0)
        return "index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    for (std::uint32_t index : indices)
        if (index >= vertices.size()) return "index " + std::to_string(index) + " out of range";
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        if (!finite(v.position) || !finite(v.normal) || !std::isfinite(v.uv.x) || !std::isfinite(v.uv.y) ||
            !std::isfinite(v.color.r) || !std::isfinite(v.color.g) || !std::isfinite(v.color.b) ||
            !std::isfinite(v.color.a))
            return "vertex " + std::to_string(i) + " is not finite";
        if (std::abs(glm::length(v.normal) - 1) > 1e-3f)
            return "vertex " + std::to_string(i) + " normal not unit";
    }
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]].position;
        const Vector3& b = vertices[indices[t + 1]].position;
        const Vector3& c = vertices[indices[t + 2]].position;
        // The cross product's length is twice the area. The comparison is negated so that NaN,
        // which is not greater than anything, is reported too.
        if (!(glm::length(glm::cross(b - a, c - a)) > 1e-7f))
            return "triangle " + std::to_string(t / 3) + " has no area";
    }
    return {};
}

// Expects a mesh that passes validityProblem, since a triangle without area has no direction to
// normalize. The limit of 0.999 lets a normal lean by about 2.5 degrees.
std::string windingProblem(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex& a = vertices[indices[t]];
        const Vertex& b = vertices[indices[t + 1]];
        const Vertex& c = vertices[indices[t + 2]];
        const Vector3 facing = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        for (const Vertex* v : {&a, &b, &c})
            if (glm::dot(v->normal, facing) < 0.999f)
                return "triangle " + std::to_string(t / 3) + " normal disagrees with its winding";
    }
    return {};
}

// Neighbours in a consistently wound surface run along their shared edge in opposite directions,
// so each direction cancels the other. A lone triangle gives 3; two triangles that run along an
// edge the same way leave that edge counted twice.
int openEdges(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        for (int i = 0; i < 3; ++i) {
            const Key from = key(vertices[indices[t + static_cast<std::size_t>(i)]].position);
            const Key to = key(vertices[indices[t + static_cast<std::size_t>((i + 1) % 3)]].position);
            // An edge whose ends round to the same key has no direction to match, so it is left
            // out.
            if (from != to) ++edges[{from, to}];
        }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        open += std::max(0, count - (reverse == edges.end() ? 0 : reverse->second));
    }
    return open;
}

// Adds the signed tetrahedra between the origin and the triangles. Corners (1, 0, 0), (0, 1, 0),
// (0, 0, 1) add 1/6, and the reverse order takes it away. For a closed mesh the parts outside
// cancel, wherever the origin lies. The sum is kept in double to limit rounding over many
// triangles.
float signedVolume(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    double volume = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]].position;
        const Vector3& b = vertices[indices[t + 1]].position;
        const Vector3& c = vertices[indices[t + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

float distanceToSurface(const Mesh& mesh, const Vector3& point) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    // Stands for "nothing found yet", and is what a mesh without triangles returns.
    float nearest = 1e30f;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        nearest = std::min(nearest, pointTriangleDistance(point, vertices[indices[t]].position,
                                                          vertices[indices[t + 1]].position,
                                                          vertices[indices[t + 2]].position));
    return nearest;
}

// Measures to the facets' planes, not to their corners: a cube of side 2 around the origin gives
// 1, though its corners are about 1.73 away. The absolute value makes the winding irrelevant.
float innerRadius(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    float nearest = 1e30f;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3& a = vertices[indices[t]].position;
        const Vector3 n = glm::normalize(
            glm::cross(vertices[indices[t + 1]].position - a, vertices[indices[t + 2]].position - a));
        nearest = std::min(nearest, std::abs(glm::dot(a, n)));
    }
    return nearest;
}

} // namespace ob::art::test
