// The screen interface of the "Game" scene: controls, gauges, life bar, progress bar, music
// controls, power-up timer bars, start and game-over screens, first-time panels and the fade image.
#pragma once

namespace ob {
class GameObject;
class Image;
class Scene;
} // namespace ob

namespace ob::scenes {

struct Hud {
    GameObject* canvas = nullptr;
    Image* lifeBar = nullptr;
    Image* lifeOverlay = nullptr;
    GameObject* gameOver = nullptr;
};

Hud buildHud(Scene& scene);
// The music's track label, volume bar and skip buttons at the top-right corner, with the
// MusicController that plays the eight tracks.
void buildMusicControls(Scene& scene, GameObject& canvas);

} // namespace ob::scenes
