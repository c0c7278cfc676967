// A plain "Main Menu" until the planet-selection menu exists: it congratulates and starts "Game" again.
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void buildMenuStandIn(Scene& scene);

} // namespace ob::scenes
