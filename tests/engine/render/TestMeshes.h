// Small meshes for the renderer's tests and benchmark, wound as the engine expects
// (cross(b - a, c - a) points out of the surface).
#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace ob {
class Mesh;
}

namespace ob::test {

// A square of side `size` in the xy plane at z = 0, facing -z (towards a camera looking along +z).
std::shared_ptr<Mesh> quadMesh(float size, const Color& color = Color::white(), const Vector2& uv = {0, 0});
// The same square wound the other way: it faces +z, away from such a camera.
std::shared_ptr<Mesh> backwardQuadMesh(float size, const Color& color = Color::white());
// A latitude-longitude sphere with smooth normals; rings x segments x 2 triangles.
std::shared_ptr<Mesh> sphereMesh(float radius, int rings, int segments, const Color& color = Color::white());

} // namespace ob::test
