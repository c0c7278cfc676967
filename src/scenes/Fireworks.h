// A firework for the scenes: rockets that rise from a launcher and burst into sparks of their hue,
// each rocket heard where it starts and where it bursts.
#pragma once

#include "engine/core/Math.h"

namespace ob {
class GameObject;
class Scene;
class Transform;
} // namespace ob

namespace ob::scenes {

// `scale` grows the preset (made at the ship's art scale) to the scene's size; the rockets rise
// along the launcher's local +z, so `rotation` aims them.
GameObject& firework(Scene& scene, Transform* parent, const Vector3& localPosition, const Quaternion& rotation,
                     float hue, float scale);

} // namespace ob::scenes
