// The "Game" scene: the ship over the chosen planet, the camera, the waves, the pools and the screen.
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void buildGameScene(Scene& scene);

} // namespace ob::scenes
