// A small scene around a planet, made of the real game components: the ship, the progress label
// with its bar, the camera, the spawner with two sleeping enemies, the music volume slider, the
// fade overlay and a planet carrying nature objects at chosen places.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace ob {
class GameObject;
class Slider;
class Text;
} // namespace ob

namespace ob::test {
class GameWorld;
}

namespace ob::game {

class AnimateCamera;
class EnemySpawner;
class ImageOverlay;
class PlanetController;
class PlayerController;
class Score;

struct PlanetSceneSetup {
    std::string planetName = "planettest";
    // Local positions on the planet, which sits at the origin unturned.
    std::vector<Vector3> nature;
    Vector3 ship{0, 0, 0};
    // Keep the spin rates the planet draws; otherwise it is made to stand still, so distances
    // and heights stay as placed.
    bool spin = false;
};

class PlanetScene {
public:
    // Loads the scene in `world` (its creation hooks run now, its start hooks at the next frame).
    PlanetScene(test::GameWorld& world, PlanetSceneSetup setup);
    // The scene's build refers to this object.
    PlanetScene(const PlanetScene&) = delete;
    PlanetScene& operator=(const PlanetScene&) = delete;

    // Indices (into `nature`) of the planet's grown objects, in growth order.
    std::vector<int> grownOrder() const;
    int activeNatureCount() const;

    PlanetController* planet = nullptr;
    PlayerController* ship = nullptr;
    std::vector<GameObject*> nature; // in creation order
    std::vector<GameObject*> enemies;
    Score* score = nullptr;
    Slider* progressBar = nullptr;
    Text* label = nullptr;
    AnimateCamera* camera = nullptr;
    EnemySpawner* spawner = nullptr;
    Slider* musicVolume = nullptr;
    ImageOverlay* overlay = nullptr;
};

} // namespace ob::game
