// Releases the waves while a game runs, keeps the list of living enemies, counts kills into the
// planet's progress, gates power-up drops and flags each enemy kind's first sighting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "game/enemies/Enemy.h"

#include <vector>

namespace ob {
class GameObject;
}

namespace ob::game {

class Formation;
class MusicController;
class ObjectPooler;
class ObjectsInformation;
class PlanetProgress;

// Difficulty levels chosen at launch.
enum class Dificulty { Easy = 0, Hard = 1, Legendary = 2 };

class EnemySpawner : public Component, public SingleInstance<EnemySpawner> {
public:
    ObjectPooler* objectPooler = nullptr;
    bool canSpawnPowerUp = true;
    float spawnDelay = 1;
    float nextSpawn = 0;
    float scorePercent = 0;
    int currentActiveEnemies = 0;
    Dificulty selectedDificulty = Dificulty::Easy;
    float delayMultiplier = 1;
    std::vector<Formation*> formations;
    PlanetProgress* planetController = nullptr;
    // Empty once the panel set has removed itself, every hint having been seen.
    Handle<ObjectsInformation> enemiesInformation;
    MusicController* musicController = nullptr;
    bool inPause = false;
    bool inGame = false;
    std::vector<GameObject*> enemiesInScene;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void Spawn();
    Formation* GetFormation();
    Enemy::EnemyType GetEnemyType();
    Enemy::EnemyType CheckFirstTimeEnemy(Enemy::EnemyType kind);
    void EnemyKilled(GameObject* enemyKilled);
    bool CanSpawnPowerUps() const { return canSpawnPowerUp; }
    void SpawnedAPowerUp();
    void CleanSceneEnemies();
    void EndGame();
    void StartWaves() { inGame = true; }
    void PauseGame(bool state) { inPause = state; }
    // The settings panel and the lost-life announcement each hold the waves still on their own:
    // `inPause` stays set while either holds it, so the end of one does not release the other.
    enum class PauseReason : unsigned { Settings = 1, LifeLost = 2 };
    void PauseFor(PauseReason reason, bool state);

private:
    Routine EnablePowerUps();
    unsigned pauseReasons_ = 0;
};

} // namespace ob::game
