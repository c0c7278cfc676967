// Geometry checks the art tests share: closure, enclosed volume and distances to a mesh.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace ob {
class Mesh;
}

namespace ob::art::test {

// Empty when every index is in range, the index count a multiple of three, every value finite,
// every normal of unit length, and every triangle has area; otherwise what is wrong first.
std::string validityProblem(const Mesh& mesh);
// Empty when each flat facet's normal agrees with its winding, cross(b - a, c - a).
std::string windingProblem(const Mesh& mesh);
// How many directed edges have no opposite edge (0 for a closed, consistently wound surface).
int openEdges(const Mesh& mesh);
// The volume enclosed, positive when the facets face outwards.
float signedVolume(const Mesh& mesh);
// The distance from `point` to the nearest triangle of the mesh.
float distanceToSurface(const Mesh& mesh, const Vector3& point);
// The nearest distance from the origin to any facet's plane (the inner radius of a shell).
float innerRadius(const Mesh& mesh);

} // namespace ob::art::test
