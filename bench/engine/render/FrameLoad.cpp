// The shared load of the frame benchmarks: procedural meshes wound as the engine expects and the
// placements of the 300 objects.
#include "FrameLoad.h"

#include "engine/render/Mesh.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <cmath>
#include <utility>
#include <vector>

namespace ob::bench {

namespace {

// Borrowed, and null until setFrameWindow is called; frameWindow and pumpWindowEvents dereference
// it.
Window* window = nullptr;

// Faces are wound so that cross(b - a, c - a) points outwards.
void addOutward(std::vector<Vertex>& v, std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b,
                std::uint32_t c, const Vector3& centre) {
    const Vector3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // At a pole a whole row of vertices falls on one point, so one triangle of each cell there has
    // no area and is dropped: the sphere keeps 480 of its 512.
    if (glm::dot(facing, facing) < 1e-12f) return;
    if (glm::dot(facing, (v[a].position + v[b].position + v[c].position) / 3.f - centre) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// A grid wrapped by `place(u, v)`: rows x columns x 2 triangles.
template <class Place> std::shared_ptr<Mesh> wrapped(int rows, int columns, const Color& color, Place place) {
    std::vector<Vertex> v;
    std::vector<std::uint32_t> indices;
    // Both ends are included, so the seam column is stored twice, with t = 0 and t = 1, and the
    // texture does not run backwards across the last cell. The 16 x 16 sphere has 17 x 17
    // vertices.
    for (int i = 0; i <= rows; ++i)
        for (int j = 0; j <= columns; ++j) {
            const float s = static_cast<float>(i) / static_cast<float>(rows);
            const float t = static_cast<float>(j) / static_cast<float>(columns);
            auto [position, centre] = place(s, t);
            v.push_back({position, math::normalized(position - centre), color, {t, s}});
        }
    auto at = [columns](int i, int j) { return static_cast<std::uint32_t>(i * (columns + 1) + j); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            // The centre is taken at the middle of the cell because the torus's centre moves along
            // its ring. On the inner side outward faces look towards the origin, so a fixed centre
            // there would turn them inside out.
            auto [p, centre] = place((static_cast<float>(i) + 0.5f) / static_cast<float>(rows),
                                     (static_cast<float>(j) + 0.5f) / static_cast<float>(columns));
            addOutward(v, indices, at(i, j), at(i + 1, j), at(i + 1, j + 1), centre);
            addOutward(v, indices, at(i, j), at(i + 1, j + 1), at(i, j + 1), centre);
        }
    return std::make_shared<Mesh>(std::move(v), std::move(indices));
}

std::shared_ptr<Mesh> sphere() {
    return wrapped(16, 16, {0.8f, 0.7f, 0.5f, 1}, [](float s, float t) {
        const float theta = s * math::kPi, phi = t * 2 * math::kPi;
        return std::pair{
            Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) * 0.5f,
            Vector3(0, 0, 0)};
    });
}

// s runs round the tube and t round the ring; radii 0.15 and 0.4 put the surface between 0.25 and
// 0.55 from the axis.
std::shared_ptr<Mesh> torus() {
    return wrapped(12, 20, {0.4f, 0.8f, 1, 1}, [](float s, float t) {
        const float a = t * 2 * math::kPi, b = s * 2 * math::kPi;
        const Vector3 ring(std::cos(a) * 0.4f, 0, std::sin(a) * 0.4f);
        return std::pair{ring + (math::normalized(ring) * std::cos(b) + Vector3(0, std::sin(b), 0)) * 0.15f,
                         ring};
    });
}

std::shared_ptr<Mesh> rock() {
    return wrapped(10, 24, {0.6f, 0.55f, 0.5f, 1}, [](float s, float t) {
        const float theta = s * math::kPi, phi = t * 2 * math::kPi;
        // Whole waves in phi make the seam meet, and sin(theta * 4) vanishes at the poles, so each
        // stays a single point. The factor keeps within 0.85 to 1.15.
        const float bump = 1 + 0.15f * std::sin(phi * 3) * std::sin(theta * 4);
        return std::pair{Vector3(std::sin(theta) * std::cos(phi), std::cos(theta) * 0.8f,
                                 std::sin(theta) * std::sin(phi)) *
                             (0.5f * bump),
                         Vector3(0, 0, 0)};
    });
}

} // namespace

const std::array<std::shared_ptr<Mesh>, kMeshKinds>& frameMeshes() {
    static const std::array<std::shared_ptr<Mesh>, kMeshKinds> meshes{sphere(), torus(), rock()};
    return meshes;
}

// Depends on the index alone, so the engine and the bare renderer get identical scenes. Index 47
// is column 7, row 2: position (-2.5, -3.7, 2), angles 79 and 283 degrees, mesh 2, material 0.
Placement placement(int index) {
    const int column = index % 20, row = (index / 20) % 15;
    return {{-9.5f + static_cast<float>(column), -5.2f + static_cast<float>(row) * 0.75f,
             static_cast<float>(index % 3)},
            {static_cast<float>(index * 17 % 360), static_cast<float>(index * 29 % 360), 0},
            index % kMeshKinds,
            (index / kMeshKinds) % kMaterialKinds};
}

Window& frameWindow() {
    return *window;
}

// Ownership stays with the caller, who passes null once the benchmarks are done.
void setFrameWindow(Window* frameWindow) {
    window = frameWindow;
}

void pumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        window->handleEvent(event);
}

} // namespace ob::bench
