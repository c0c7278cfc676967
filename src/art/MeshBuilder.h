// Gathers flat-shaded facets (three vertices of their own per triangle, so every facet keeps its
// own normal and colour) and the closed shapes the art is assembled from, then makes a Mesh.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ob::art {

class MeshBuilder {
public:
    // Colour of a loft's side facet, by segment (between ring k and k + 1) and side index.
    using FacetColor = std::function<Color(int segment, int side)>;

    MeshBuilder();

    void setColor(const Color& color) { color_ = color; }
    const Color& color() const { return color_; }
    void setUv(const Vector2& uv) { uv_ = uv; }
    // Brightens or darkens each following facet by up to `amount` (a fraction), fixed by its place
    // and `seed`, so foliage and rock read as facets even under flat light. 0 turns it off.
    void setColorJitter(float amount, std::uint32_t seed = 0) {
        colorJitter_ = amount;
        jitterSeed_ = seed;
    }

    // Places everything added afterwards by `local` on top of the current placement.
    void pushTransform(const Matrix4& local);
    void popTransform();

    // One facet. Its normal follows the winding: cross(b - a, c - a) points out of the surface.
    // Facets without area are dropped.
    void triangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colorA,
                  const Color& colorB, const Color& colorC);
    // Like triangle(), but turned if needed so that its normal points along `outward`.
    void orientedTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward);
    // A facet of four points in order around it, as two triangles facing `outward`.
    void orientedQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                      const Vector3& outward);

    // Closed shapes; every facet faces away from the shape.
    void box(const Vector3& center, const Vector3& size);
    // Around the y axis, from radiusBottom at y = 0 to radiusTop at `height`; a radius of 0 is a tip.
    void frustum(int sides, float radiusBottom, float radiusTop, float height, float angleOffset = 0);
    // Rings with equal point counts joined by quads, both ends capped. A ring of one repeated point
    // closes the loft to a tip. Side facets take `facetColor` when given, caps the current colour.
    void loft(const std::vector<std::vector<Vector3>>& rings, const FacetColor& facetColor = {});
    // A loft of circles around the y axis through (radius, y) profile points, listed with the solid
    // on their left (bottom to top along the outside); the ends are closed by flat caps.
    void lathe(const std::vector<Vector2>& profile, int sides, float angleOffset = 0,
               const FacetColor& facetColor = {});
    // A tube through `path`: at each point a ring of `sides` points in the plane across the path,
    // `radii.x` wide (across `upHint`) and `radii.y` high (along `upHint`); a zero radius is a tip.
    void tube(const std::vector<Vector3>& path, const std::vector<Vector2>& radii, int sides,
              const Vector3& upHint = {0, 0, 1}, float angleOffset = 0, const FacetColor& facetColor = {});
    // A flat outline in the xy plane (any simple polygon) given thickness along z, centred on z = 0.
    void extrude(const std::vector<Vector2>& outline, float thickness);
    // A faceted sphere from an icosahedron whose edges are split `frequency` times; `jitter` moves
    // each corner radially by up to that fraction (the same corner moves the same in every facet).
    void sphere(const Vector3& center, float radius, int frequency, float jitter = 0, std::uint32_t seed = 0);
    // A ring around the y axis in the xz plane; the tube has `sides` facets around it.
    void torus(float majorRadius, float minorRadius, int segments, int sides, float sideAngleOffset = 0);

    // Points of an ellipse in the xy plane at depth z (rings for lofts along z), counter-clockwise
    // seen from +z, starting at angleOffset degrees from +x.
    static std::vector<Vector3> ellipseAroundZ(int sides, float radiusX, float radiusY, const Vector3& center,
                                               float angleOffset = 0);
    // Points of a circle around the y axis at height y.
    static std::vector<Vector3> circleAroundY(int sides, float radius, float y, float angleOffset = 0);
    // The facets of a unit geodesic sphere (icosahedron edges split `frequency` times), outward wound.
    static std::vector<std::array<Vector3, 3>> geodesicFacets(int frequency);

    // Moves everything added so far by `offset`.
    void moveBy(const Vector3& offset);
    // The lowest y of everything added so far (0 when empty).
    float lowest() const;

    std::size_t triangleCount() const { return vertices_.size() / 3; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    std::shared_ptr<Mesh> build() const;

private:
    Vector3 place(const Vector3& p) const;
    void addFacet(Vector3 a, Vector3 b, Vector3 c, Color colorA, Color colorB, Color colorC);

    std::vector<Vertex> vertices_;
    std::vector<Matrix4> transforms_;
    bool mirrored_ = false;
    Color color_ = Color::white();
    Vector2 uv_{0, 0};
    float colorJitter_ = 0;
    std::uint32_t jitterSeed_ = 0;
};

} // namespace ob::art
