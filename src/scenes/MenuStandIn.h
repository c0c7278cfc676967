// A plain "Main Menu" until the planet-selection menu exists: it congratulates and offers the next
// planet still to restore (stored as the planet to load, as the menu's play button does).
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void buildMenuStandIn(Scene& scene);

} // namespace ob::scenes
