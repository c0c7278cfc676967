// A small CPU rasteriser for pictures drawn from the game's meshes without a renderer (the planet
// and enemy portraits, the application icon): an orthographic view along +z with +y up, the
// nearest facet kept per sample, each facet flat-lit from the upper left like the game's sun; and
// see-through shells laid over it.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ob {
class Mesh;
struct Vertex;
} // namespace ob

namespace ob::art {

// Where a mesh stands in the picture's space: world = rotation * (local * scale) + position.
struct Placement {
    Quaternion rotation{1, 0, 0, 0};
    Vector3 position{0, 0, 0};
    float scale = 1;
};

class FacetRasterizer {
public:
    // A facet's colour before lighting, from its first corner.
    using Shade = std::function<Color(const Vertex& first)>;
    // A see-through facet's colour and opacity, from its normal in the picture's space.
    using Glaze = std::function<Color(const Vector3& normal)>;

    // A `size` x `size` picture of the square `halfWidth` world units around `center`, with
    // `samples` x `samples` samples per pixel for soft edges.
    FacetRasterizer(int size, Vector2 center, float halfWidth, int samples = 2);

    // Draws the facets of `mesh` that face the viewer; without `shade`, in their vertex colours.
    void draw(const Mesh& mesh, const Placement& placement, const Shade& shade = {});
    // Lays the facets of `mesh` that face the viewer over everything drawn, unlit, blended by the
    // alpha of `glaze`: a shell around what is inside it.
    void drawOver(const Mesh& mesh, const Placement& placement, const Glaze& glaze);

    // Straight (not premultiplied) RGBA, rows from the bottom as textures take them, or from the
    // top as image files and window icons do. Empty pixels are transparent black.
    std::vector<std::uint8_t> bytes(bool topRowFirst = false) const;

    // The light's share that reaches every facet and the share that follows the facet's angle
    // to the sun (by default the planet portraits' 0.28 and 0.9).
    void setLighting(float ambient, float direct);

private:
    // Calls `visit(sample, z)` for each sample inside each facet that faces the viewer, `z` the
    // facet's mean depth, after `facet(first corner, normal)` for the facet.
    template <class Facet, class Visit>
    void rasterize(const Mesh& mesh, const Placement& placement, Facet&& facet, Visit&& visit) const;
    float lighting(const Vector3& normal) const;
    Vector2 toSample(const Vector3& p) const;

    int size_;
    int samples_;
    int width_; // in samples
    Vector2 center_;
    float halfWidth_;
    float ambient_ = 0.28f;
    float direct_ = 0.9f;
    std::vector<float> depth_;
    std::vector<Color> color_;
};

} // namespace ob::art
