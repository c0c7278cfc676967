// The game as the autoplayer reads it: the screen it is on, the splash's and the menu's choices,
// the ship, the enemies, the planet and the lives, read-only and read live at each question, so
// the app needs none of the game's components.
#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ob {
class Component;
class Scene;
} // namespace ob

namespace ob::game {

class PlanetSelectionCamera;
class SplashScreen;

class AutoplayView {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Ship {
        Vector3 position{0, 0, 0};
        bool laserShown = false;
        float remainingLaserEnergy = 0;
        bool unlimitedEnergy = false;
        int remainingBullets = 0;
        bool lowOnAmmo = false;
    };
    struct Waves {
        float scorePercent = 0;
        int activeEnemies = 0;
    };
    // One of the enemies in the sky; an object without an enemy on it is neither alive nor awake.
    struct Enemy {
        bool alive = false;
        bool awake = false;
    };
    // `instance` tells one planet (or one count of lives) from the next one of a new scene.
    struct Planet {
        const Component* instance = nullptr;
        int absoluteProgress = 0;
        const std::string* tag = nullptr;
        float percentProgress = 0;
    };
    struct Lives {
        const Component* instance = nullptr;
        int count = 0;
    };

    void sceneLoaded(Scene& scene);
    void sceneUnloaded();

    bool onSplash() const { return splash_ != nullptr; }
    bool inMenu() const { return menu_ != nullptr; }

    // The splash shows its difficulty choice and nothing has been chosen yet.
    bool difficultyChoiceOpen() const;

    // The menu's play button is up; the menu's planets in x order, and the one it has selected
    // (kNone when none, or one that is not in the list).
    bool menuButtonShown() const;
    std::size_t menuPlanetCount() const;
    bool menuPlanetToRestore(std::size_t index) const;
    bool menuPlanetUnlocked(std::size_t index) const;
    bool menuHasSelection() const;
    std::size_t selectedMenuPlanet() const;

    // In the "Game" scene: the start button, and a first-time information panel, on screen.
    bool startButtonShown() const;
    bool informationPanelShown() const;

    // The ship while a game is played and it is alive, with the enemy waves; false otherwise.
    bool readPlay(Ship& ship, Waves& waves) const;
    std::size_t enemyCount() const;
    Enemy enemy(std::size_t index) const;
    Vector3 enemyPosition(std::size_t index) const;

    bool readPlanet(Planet& planet) const;
    bool readLives(Lives& lives) const;

    // The placement of the advertisement shown at game over, as a sponsor card names it.
    static std::string_view gameOverAdPlacement();

private:
    const SplashScreen* splash_ = nullptr;
    const PlanetSelectionCamera* menu_ = nullptr;
};

} // namespace ob::game
