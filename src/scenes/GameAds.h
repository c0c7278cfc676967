// The "Game" scene's advertising: the component, the copy it makes at game over, and the two
// lines of the game-over screen that the advertisement's end swaps.
#pragma once

namespace ob {
class GameObject;
class Scene;
} // namespace ob

namespace ob::scenes {

void placeGameAds(Scene& scene, GameObject& gameOver);

} // namespace ob::scenes
