// "Main Menu": every planet of the game in a row in space with its saved restoration, the menu
// camera, the play/unlock button, the progress bar, the menu music and the settings.
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void buildMainMenuScene(Scene& scene);

} // namespace ob::scenes
