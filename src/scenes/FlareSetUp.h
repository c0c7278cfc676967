// Lens flares of the "Game" scene: the sun placed in the sky where the camera sees it, and the
// controller with its flare assets and overlay canvas.
#pragma once

namespace ob {
class GameObject;
class Scene;
} // namespace ob

namespace ob::scenes {

// Puts the sun's light high up on the left of the view and gives it the solid sphere its flare
// needs (a ray passes through triggers, so a trigger would never count as the light itself).
void makeSunFlare(GameObject& sun);
// The rim light lights the ships from behind; it is not a light the lens should see.
void makeNoFlare(GameObject& light);
void addLensFlares(Scene& scene);

} // namespace ob::scenes
