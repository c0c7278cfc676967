// What both frame benchmarks draw: three meshes of about 500 triangles placed 300 times in front
// of one camera at 1280x720, and the window they are presented in, so that the engine's frame and
// the bare GL reference are measured on the same load in the same run.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>

namespace ob {
class Mesh;
class Window;
} // namespace ob

namespace ob::bench {

inline constexpr int kFrameWidth = 1280;
inline constexpr int kFrameHeight = 720;
inline constexpr int kPlacementCount = 300;
inline constexpr int kMeshKinds = 3;
inline constexpr int kMaterialKinds = 3;

// The camera: at (0, 0, -14) looking along +z with the engine's default lens.
inline const Vector3 kCameraPosition{0, 0, -14};
inline constexpr float kFieldOfView = 60;
inline constexpr float kNearClip = 0.3f;
inline constexpr float kFarClip = 3000;

struct Placement {
    Vector3 position;
    Vector3 eulerDegrees;
    int mesh; // index into frameMeshes()
    int material; // one of kMaterialKinds looks
};

// A sphere, a torus and a bumpy rock, made once and shared.
const std::array<std::shared_ptr<Mesh>, kMeshKinds>& frameMeshes();
// The index-th of kPlacementCount objects: rows of 20 across the view, three layers deep.
Placement placement(int index);

// The window both benchmarks present to; set by the program's main.
Window& frameWindow();
void setFrameWindow(Window* window);
// Hands pending window events to the window, as the game's loop does every frame.
void pumpWindowEvents();

} // namespace ob::bench
