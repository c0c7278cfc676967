// A firework for the scenes: rockets that rise from a launcher and burst into sparks of their hue,
// each rocket heard where it starts and where it bursts.
#pragma once

#include "engine/core/Math.h"

namespace ob {
class GameObject;
class Scene;
class Template;
class Transform;
} // namespace ob

namespace ob::scenes {

// `scale` grows the preset (made at the ship's art scale) to the scene's size; the rockets rise
// along the launcher's local +z, so `rotation` aims them.
GameObject& firework(Scene& scene, Transform* parent, const Vector3& localPosition,
                     const Quaternion& rotation, float hue, float scale);

// The pooled object each firework sound plays on: a 3D source that hands itself back to the
// "FireWorkSound" pool when its sound is over.
const Template& fireworkSoundTemplate(Scene& scene);
// For a scene that has no pools of its own: a pooler with the "FireWorkSound" pool alone.
void buildFireworkSoundPool(Scene& scene);

} // namespace ob::scenes
