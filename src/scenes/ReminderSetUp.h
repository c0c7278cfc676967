// The reminder notification of the "Game" scene: the component with its titles and texts.
#pragma once

namespace ob {
class Scene;
}

namespace ob::scenes {

void addReminder(Scene& scene);

} // namespace ob::scenes
