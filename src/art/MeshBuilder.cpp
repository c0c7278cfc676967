// Facet assembly and the closed primitives. Orientation is decided in local space against an
// outward hint, so a shape cannot come out inside-out whatever order its points were listed in.
#include "art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ob::art {

namespace {

// Collects flat-shaded triangles in one vertex list and turns them into a mesh. The shapes work
// out corners in local space and pass them with an outward direction to orientedTriangle, which
// picks the winding; addFacet then applies the current transform, drops slivers, computes the
// normal and stores three vertices. Colour, texture coordinate and transform are baked in at that
// moment, so they must be set before a shape is added. Building copies the list and leaves the
// builder unchanged.
constexpr float kMinimumCross = 1e-7f; // twice the smallest area kept, in squared units

Vector3 centroid(const std::vector<Vector3>& points) {
    Vector3 sum{0, 0, 0};
    for (const Vector3& p : points)
        sum += p;
    // An empty list yields the origin instead of a division by zero.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// The same corner hashes to the same value in every facet that shares it.
std::uint32_t cornerHash(const Vector3& p, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u + 0x85EBCA6Bu;
    for (int i = 0; i < 3; ++i) {
        // Rounding to steps of 1/4096 lets tiny float differences vanish: 0.5 and 0.50001 both
        // become 2048. Points on either side of a rounding boundary can still hash differently.
        const auto q = static_cast<std::int32_t>(std::lround(p[i] * 4096.f));
        h ^= static_cast<std::uint32_t>(q) + 0x7FEB352Du + (h << 6) + (h >> 2);
        h *= 0x846CA68Bu;
    }
    // Folds the high bits into the low ones, because the callers keep only the lowest 16.
    return h ^ (h >> 16);
}

// The shoelace sum, positive for a counter-clockwise outline: the unit square listed that way
// gives (0 + 1 + 1 + 0) / 2 = 1, and listed backwards -1.
float signedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool insideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    auto side = [](const Vector2& o, const Vector2& u, const Vector2& v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    // Strict comparisons, so a point on an edge or on a corner counts as outside and does not
    // block an ear. The triangle must be counter-clockwise.
    return side(a, b, p) > 0 && side(b, c, p) > 0 && side(c, a, p) > 0;
}

// Ear clipping of a counter-clockwise simple polygon; outlines here have a few dozen points.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vector2>& outline) {
    std::vector<std::array<int, 3>> result;
    std::vector<int> remaining(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i)
        remaining[i] = static_cast<int>(i);
    // An upper bound on passes. Each pass removes a point or leaves the loop, so n - 3 passes are
    // enough.
    int guard = static_cast<int>(outline.size() * outline.size()) + 8;
    while (remaining.size() > 3 && guard-- > 0) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // Zero is skipped as well: three points in a line would give an ear without area.
            if (turn <= 0) continue; // reflex corner
            bool empty = true;
            for (int other : remaining)
                if (other != ia && other != ib && other != ic && insideTriangle(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            result.push_back({ia, ib, ic});
            // Only the ear's tip goes. Its neighbours keep their order, so the remaining outline
            // is still counter-clockwise.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break; // not simple; keep what was clipped rather than loop forever
    }
    // Takes the last three points, or a triangular outline directly. A simple polygon of n points
    // thus ends as n - 2 triangles, for instance 2 for a quad.
    if (remaining.size() == 3) result.push_back({remaining[0], remaining[1], remaining[2]});
    return result;
}

} // namespace

MeshBuilder::MeshBuilder() {
    // This identity stays at the bottom of the stack for good, so back() is valid everywhere.
    transforms_.push_back(Matrix4(1.f));
}

void MeshBuilder::pushTransform(const Matrix4& local) {
    // Multiplying on the right makes the newest transform act on points first and the enclosing
    // ones after it, so nested parts move with their parent.
    transforms_.push_back(transforms_.back() * local);
    // The sign comes from the whole accumulated matrix, so a mirror inside a mirror cancels out.
    mirrored_ = glm::determinant(glm::mat3(transforms_.back())) < 0;
}

void MeshBuilder::popTransform() {
    // A surplus pop is ignored, which protects the base identity.
    if (transforms_.size() > 1) transforms_.pop_back();
    mirrored_ = glm::determinant(glm::mat3(transforms_.back())) < 0;
}

Vector3 MeshBuilder::place(const Vector3& p) const {
    return Vector3(transforms_.back() * Vector4(p, 1.f));
}

void MeshBuilder::addFacet(Vector3 a, Vector3 b, Vector3 c, Color colorA, Color colorB, Color colorC) {
    a = place(a);
    b = place(b);
    c = place(c);
    // A mirroring placement reverses the winding; swapping two corners keeps the facet outward.
    if (mirrored_) {
        std::swap(b, c);
        // Colours travel with their corners, otherwise a gradient would flip on mirrored parts.
        std::swap(colorB, colorC);
    }
    const Vector3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    // Written as a negated comparison so that a NaN length is rejected too. This is also what lets
    // rings shrink to a point: the collapsed triangles at a cone's tip end here. Size is measured
    // after placing, so right-angled legs of 0.001 pass (1e-6) and legs of 0.0003 do not (9e-8).
    if (!(length > kMinimumCross)) return;
    const Vector3 normal = cross / length;
    if (colorJitter_ > 0) {
        // Keyed to the placed facet's centre and the seed, so rebuilding the same shape in the
        // same place gives the same shades. With a jitter of 0.1 the factor k runs from 0.9 to
        // 1.1; one factor for all three channels keeps the hue, and alpha is untouched.
        const float unit = static_cast<float>(cornerHash((a + b + c) / 3.f, jitterSeed_) & 0xFFFFu) / 65535.f;
        const float k = 1 + colorJitter_ * (unit * 2 - 1);
        for (Color* color : {&colorA, &colorB, &colorC}) {
            color->r *= k;
            color->g *= k;
            color->b *= k;
        }
    }
    vertices_.push_back({a, normal, colorA, uv_});
    vertices_.push_back({b, normal, colorB, uv_});
    vertices_.push_back({c, normal, colorC, uv_});
}

// Takes the corner order as given, without checking which way the facet faces; orientedTriangle
// does that.
void MeshBuilder::triangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    addFacet(a, b, c, color_, color_, color_);
}

void MeshBuilder::triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& colorA,
                           const Color& colorB, const Color& colorC) {
    addFacet(a, b, c, colorA, colorB, colorC);
}

void MeshBuilder::orientedTriangle(const Vector3& a, const Vector3& b, const Vector3& c,
                                   const Vector3& outward) {
    // Only the sign counts, so outward need not have unit length. For (0,0,0), (1,0,0), (0,1,0)
    // the cross product is +z; with outward at -z the dot product is -1 and two corners swap.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0)
        triangle(a, c, b);
    else
        triangle(a, b, c);
}

void MeshBuilder::orientedQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                               const Vector3& outward) {
    // Corners must run round the rim, not zigzag, because the split is along a-c. Each half is
    // oriented by itself, so the quad may be bent or have a side collapsed to a point.
    orientedTriangle(a, b, c, outward);
    orientedTriangle(a, c, d, outward);
}

void MeshBuilder::box(const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            // The two axes that span the face; for axis 1 they are 2 and 0. The tables below walk
            // its four corners round the rim, as orientedQuad needs.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vector3 corner[4];
            const float du[4] = {-1, 1, 1, -1}, dv[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                corner[i] = center;
                corner[i][axis] += sign * h[axis];
                corner[i][u] += du[i] * h[u];
                corner[i][v] += dv[i] * h[v];
            }
            Vector3 outward{0, 0, 0};
            outward[axis] = sign;
            orientedQuad(corner[0], corner[1], corner[2], corner[3], outward);
        }
}

void MeshBuilder::frustum(int sides, float radiusBottom, float radiusTop, float height, float angleOffset) {
    // The base stands at y = 0, and a zero radius at either end makes a cone. The height must be
    // positive, since lathe expects its profile to run upwards.
    lathe({{radiusBottom, 0}, {radiusTop, height}}, sides, angleOffset);
}

void MeshBuilder::loft(const std::vector<std::vector<Vector3>>& rings, const FacetColor& facetColor) {
    if (rings.size() < 2) return;
    // The first ring sets the count for all of them, so every ring needs at least that many
    // points, listed from matching starts.
    const std::size_t sides = rings.front().size();
    std::vector<Vector3> centers;
    centers.reserve(rings.size());
    for (const auto& ring : rings)
        centers.push_back(centroid(ring));
    const Color base = color_;
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        const Vector3 axis = centers[k + 1] - centers[k];
        for (std::size_t j = 0; j < sides; ++j) {
            const std::size_t next = (j + 1) % sides;
            const Vector3 &a = rings[k][j], &b = rings[k][next], &c = rings[k + 1][next],
                          &d = rings[k + 1][j];
            // Outward is away from the loft's axis at this facet.
            const Vector3 middle = (a + b + c + d) * 0.25f;
            Vector3 outward = middle - (centers[k] + centers[k + 1]) * 0.5f;
            const float axisLength = glm::length(axis);
            // Removes the part that runs along the axis, leaving a purely sideways direction. The
            // length test avoids dividing by zero when two ring centres coincide.
            if (axisLength > 0) outward -= axis * (glm::dot(outward, axis) / (axisLength * axisLength));
            // A facet centred on the axis has no sideways direction left, so the direction from
            // the first ring's centre stands in.
            if (glm::length(outward) < 1e-6f) outward = middle - centers[k];
            if (facetColor) color_ = facetColor(static_cast<int>(k), static_cast<int>(j));
            orientedQuad(a, b, c, d, outward);
        }
    }
    // Restored before the caps, so those take the builder's colour and not that of the last facet.
    color_ = base;
    // Caps: fans from the ring centre, facing away from the neighbouring ring.
    auto cap = [&](std::size_t ring, std::size_t neighbour) {
        const Vector3 outward = centers[ring] - centers[neighbour];
        // A ring shrunk to a point needs no special case, as addFacet drops its cap triangles.
        for (std::size_t j = 0; j < sides; ++j)
            orientedTriangle(centers[ring], rings[ring][j], rings[ring][(j + 1) % sides], outward);
    };
    cap(0, 1);
    cap(rings.size() - 1, rings.size() - 2);
}

void MeshBuilder::lathe(const std::vector<Vector2>& profile, int sides, float angleOffset,
                        const FacetColor& facetColor) {
    if (profile.size() < 2) return;
    std::vector<std::vector<Vector3>> rings;
    rings.reserve(profile.size());
    for (const Vector2& p : profile)
        rings.push_back(circleAroundY(sides, p.x, p.y, angleOffset));
    // The solid lies left of the profile walked in the (radius, y) plane, so each segment's outward
    // side is its direction turned right; this holds for ledges and overhangs alike.
    auto outward = [&](Vector2 normal2d, const Vector3& at) {
        // On the axis there is no radial direction, and normalising a zero vector would spread NaN
        // into the orientation test.
        const Vector3 radial = glm::length(Vector2{at.x, at.z}) > 1e-6f
                                   ? glm::normalize(Vector3{at.x, 0, at.z})
                                   : Vector3{0, 0, 0};
        return radial * normal2d.x + Vector3{0, normal2d.y, 0};
    };
    const Color base = color_;
    const std::size_t n = static_cast<std::size_t>(sides);
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const Vector2 direction = profile[k + 1] - profile[k];
        // A segment going straight up, (0, 1), turns into (1, 0) and faces away from the axis; a
        // ledge going inwards, (-1, 0), turns into (0, 1) and faces up.
        const Vector2 normal2d{direction.y, -direction.x};
        for (std::size_t j = 0; j < n; ++j) {
            const Vector3 &a = rings[k][j], &b = rings[k][(j + 1) % n], &c = rings[k + 1][(j + 1) % n],
                          &d = rings[k + 1][j];
            if (facetColor) color_ = facetColor(static_cast<int>(k), static_cast<int>(j));
            orientedQuad(a, b, c, d, outward(normal2d, (a + b + c + d) * 0.25f));
        }
    }
    color_ = base;
    const Vector2 first = profile.front(), last = profile.back();
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t next = (j + 1) % n;
        // The first point is closed facing down and the last facing up, so profiles have to be
        // listed from bottom to top. Both discs use the base colour.
        orientedTriangle({0, first.y, 0}, rings.front()[j], rings.front()[next], {0, -1, 0});
        orientedTriangle({0, last.y, 0}, rings.back()[j], rings.back()[next], {0, 1, 0});
    }
}

void MeshBuilder::tube(const std::vector<Vector3>& path, const std::vector<Vector2>& radii, int sides,
                       const Vector3& upHint, float angleOffset, const FacetColor& facetColor) {
    // Each path point needs its own pair of radii; a mismatch adds nothing at all.
    if (path.size() < 2 || radii.size() != path.size()) return;
    std::vector<std::vector<Vector3>> rings;
    rings.reserve(path.size());
    Vector3 previousUp = upHint;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Inner points take their direction from the neighbours on both sides, which tilts the
        // ring halfway into the bend; end points use their single segment. The two points must
        // differ, since a zero vector cannot be normalised.
        const Vector3 from = path[i == 0 ? 0 : i - 1], to = path[i + 1 < path.size() ? i + 1 : i];
        const Vector3 tangent = glm::normalize(to - from);
        Vector3 up = upHint - tangent * glm::dot(upHint, tangent);
        // Where the path runs along the hint, nothing usable is left of it, so the previous ring's
        // up carries on. The first ring has only the hint itself to fall back on, so a path must
        // not start parallel to it.
        if (glm::length(up) < 1e-3f) up = previousUp - tangent * glm::dot(previousUp, tangent);
        up = glm::normalize(up);
        previousUp = up;
        const Vector3 across = glm::cross(tangent, up);
        std::vector<Vector3> ring;
        ring.reserve(static_cast<std::size_t>(sides));
        for (int j = 0; j < sides; ++j) {
            // With 4 sides an offset of 45 degrees puts flat faces, not corners, towards up and
            // across. A radius of 0.035 then gives a square bar about 0.05 wide.
            const float a = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(sides) +
                            angleOffset * math::kDegToRad;
            ring.push_back(path[i] + across * (radii[i].x * std::cos(a)) + up * (radii[i].y * std::sin(a)));
        }
        rings.push_back(std::move(ring));
    }
    loft(rings, facetColor);
}

void MeshBuilder::extrude(const std::vector<Vector2>& outline, float thickness) {
    if (outline.size() < 3) return;
    std::vector<Vector2> ccw = outline;
    // Both the ear clipping and the outward side of the rim rely on counter-clockwise order, so a
    // clockwise outline is reversed in the copy.
    if (signedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
    const float half = thickness * 0.5f;
    for (const auto& t : triangulate(ccw)) {
        const Vector2 &a = ccw[t[0]], &b = ccw[t[1]], &c = ccw[t[2]];
        orientedTriangle({a, half}, {b, half}, {c, half}, {0, 0, 1});
        orientedTriangle({a, -half}, {b, -half}, {c, -half}, {0, 0, -1});
    }
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        const Vector2& a = ccw[i];
        const Vector2& b = ccw[(i + 1) % ccw.size()];
        const Vector2 edge = b - a;
        const Vector3 outward{edge.y, -edge.x, 0}; // right of a counter-clockwise edge
        orientedQuad({a, -half}, {b, -half}, {b, half}, {a, half}, outward);
    }
}

void MeshBuilder::sphere(const Vector3& center, float radius, int frequency, float jitter,
                         std::uint32_t seed) {
    auto corner = [&](const Vector3& direction) {
        float r = radius;
        if (jitter > 0) {
            // Hashing the direction moves a corner equally in every facet that shares it, so a
            // jittered sphere stays closed. A jitter of 0.1 puts radii between 0.9 and 1.1 times
            // the given one.
            const float unit = static_cast<float>(cornerHash(direction, seed) & 0xFFFFu) / 65535.f;
            r *= 1 + jitter * (unit * 2 - 1);
        }
        return center + direction * r;
    };
    for (const auto& facet : geodesicFacets(frequency)) {
        const Vector3 a = corner(facet[0]), b = corner(facet[1]), c = corner(facet[2]);
        orientedTriangle(a, b, c, (a + b + c) / 3.f - center);
    }
}

void MeshBuilder::torus(float majorRadius, float minorRadius, int segments, int sides,
                        float sideAngleOffset) {
    auto point = [&](int segment, int side) {
        // The ring lies flat around y. Index segments comes back to the starting angle after a
        // full turn, so the last band meets the first without a modulo.
        const float u = 2 * math::kPi * static_cast<float>(segment) / static_cast<float>(segments);
        const float v = 2 * math::kPi * static_cast<float>(side) / static_cast<float>(sides) +
                        sideAngleOffset * math::kDegToRad;
        const float r = majorRadius + minorRadius * std::cos(v);
        return Vector3{r * std::cos(u), minorRadius * std::sin(v), r * std::sin(u)};
    };
    auto tubeCenter = [&](int segment) {
        const float u = 2 * math::kPi * static_cast<float>(segment) / static_cast<float>(segments);
        return Vector3{majorRadius * std::cos(u), 0, majorRadius * std::sin(u)};
    };
    for (int s = 0; s < segments; ++s) {
        // Outward is away from the tube's own centre line, which few segments cut as chords.
        const Vector3 center = (tubeCenter(s) + tubeCenter(s + 1)) * 0.5f;
        for (int t = 0; t < sides; ++t) {
            const Vector3 a = point(s, t), b = point(s + 1, t), c = point(s + 1, t + 1), d = point(s, t + 1);
            orientedQuad(a, b, c, d, (a + b + c + d) * 0.25f - center);
        }
    }
}

std::vector<Vector3> MeshBuilder::ellipseAroundZ(int sides, float radiusX, float radiusY,
                                                 const Vector3& center, float angleOffset) {
    std::vector<Vector3> ring;
    ring.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a =
            2 * math::kPi * static_cast<float>(i) / static_cast<float>(sides) + angleOffset * math::kDegToRad;
        // Starts at +x and turns towards +y. In a loft, facet j spans corners j and j + 1, so with
        // six sides and no offset facet 1 covers 60 to 120 degrees, the top.
        ring.push_back(center + Vector3{radiusX * std::cos(a), radiusY * std::sin(a), 0});
    }
    return ring;
}

std::vector<Vector3> MeshBuilder::circleAroundY(int sides, float radius, float y, float angleOffset) {
    std::vector<Vector3> ring;
    ring.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        const float a =
            2 * math::kPi * static_cast<float>(i) / static_cast<float>(sides) + angleOffset * math::kDegToRad;
        ring.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return ring;
}

std::vector<std::array<Vector3, 3>> MeshBuilder::geodesicFacets(int frequency) {
    // Keeps zero or negative values from causing a division by zero below.
    frequency = std::max(1, frequency);
    const float phi = (1 + std::sqrt(5.f)) * 0.5f;
    std::vector<Vector3> corners;
    // Four sign combinations in three axis orders give the icosahedron's twelve corners.
    for (float a : {-1.f, 1.f})
        for (float b : {-phi, phi}) {
            corners.push_back({a, b, 0});
            corners.push_back({0, a, b});
            corners.push_back({b, 0, a});
        }
    // The twenty faces are the triples of corners at mutual edge length 2.
    std::vector<std::array<Vector3, 3>> faces;
    auto adjacent = [&](int i, int j) {
        // The tolerance absorbs rounding in phi. The next larger corner distance is 2 * phi, about
        // 3.24, so it cannot be mistaken for an edge.
        return std::abs(glm::length(corners[i] - corners[j]) - 2.f) < 1e-3f;
    };
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            for (int k = j + 1; k < count; ++k)
                if (adjacent(i, j) && adjacent(j, k) && adjacent(i, k)) {
                    const Vector3 &a = corners[i], &b = corners[j], &c = corners[k];
                    // The solid is centred on the origin, so the sum of a face's corners points
                    // outwards and shows whether to swap.
                    if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0)
                        faces.push_back({a, c, b});
                    else
                        faces.push_back({a, b, c});
                }

    std::vector<std::array<Vector3, 3>> facets;
    facets.reserve(faces.size() * static_cast<std::size_t>(frequency * frequency));
    const float n = static_cast<float>(frequency);
    for (const auto& face : faces) {
        // Corner (i, j) of the face's grid; computed the same way from both faces of a shared edge.
        auto point = [&](int i, int j) {
            // The three weights add up to frequency, so (0, 0) is the face's first corner.
            // Normalising then pushes each grid point out onto the unit sphere.
            const float wa = static_cast<float>(frequency - i - j), wb = static_cast<float>(i),
                        wc = static_cast<float>(j);
            return glm::normalize((face[0] * wa + face[1] * wb + face[2] * wc) / n);
        };
        for (int i = 0; i < frequency; ++i)
            for (int j = 0; i + j < frequency; ++j) {
                facets.push_back({point(i, j), point(i + 1, j), point(i, j + 1)});
                // The upside-down triangle between upright ones exists only where the grid has
                // room. At frequency 2 a face holds 3 upright and 1 inverted, so the sphere has 20
                // * 4 = 80 facets.
                if (i + j + 1 < frequency)
                    facets.push_back({point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
            }
    }
    return facets;
}

void MeshBuilder::moveBy(const Vector3& offset) {
    // Shifts what has been added so far, after placement, so the offset is in the mesh's own space
    // and later facets are not affected. Normals do not change under a shift.
    for (Vertex& v : vertices_)
        v.position += offset;
}

float MeshBuilder::lowest() const {
    // An empty builder reports 0, so a caller can pass the negated result to moveBy without a
    // check.
    if (vertices_.empty()) return 0;
    float y = vertices_.front().position.y;
    for (const Vertex& v : vertices_)
        y = std::min(y, v.position.y);
    return y;
}

std::shared_ptr<Mesh> MeshBuilder::build() const {
    std::vector<std::uint32_t> indices(vertices_.size());
    // Vertices are not shared, because neighbouring facets need different normals; the indices
    // simply count up, three per triangle.
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    return std::make_shared<Mesh>(vertices_, std::move(indices));
}

} // namespace ob::art
