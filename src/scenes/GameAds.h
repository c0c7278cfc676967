// The "Game" scene's advertising: the component, the copy it makes at game over, the game-over
// line that announces the advertisement, and the start hint its end brings back. After the HUD.
#pragma once

namespace ob {
class GameObject;
class Scene;
} // namespace ob

namespace ob::scenes {

void placeGameAds(Scene& scene, GameObject& gameOver);

} // namespace ob::scenes
