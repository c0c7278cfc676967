// The scene the game opens with: the headphones notice, the difficulty panel and the loading bar.
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void buildSplashScene(Scene& scene);

} // namespace ob::scenes
