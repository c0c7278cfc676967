// Releases the waves while a game runs, keeps the list of living enemies, counts kills into the
// planet's progress, gates power-up drops and flags each enemy kind's first sighting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SingleInstance.h"
#include "game/enemies/Enemy.h"
#include "game/saved/Difficulty.h"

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

class EnemySpawner : public Component, public SingleInstance<EnemySpawner> {
public:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void spawn();
    // Each draws from the random source: a formation of a size the progress allows, and a kind.
    Formation* getFormation();
    Enemy::EnemyType getEnemyType();
    // Flags a kind's first sighting (saved) and shows its hint; returns the kind.
    Enemy::EnemyType checkFirstTimeEnemy(Enemy::EnemyType kind);
    void onEnemyKilled(GameObject* enemyKilled);
    bool canSpawnPowerUps() const { return canSpawnPowerUp_; }
    void spawnedAPowerUp();
    void cleanSceneEnemies();
    void endGame();
    void startWaves() { inGame_ = true; }
    // The waves stop with the enemies already in the sky left as they are.
    void stopWaves() { inGame_ = false; }
    void pauseGame(bool state) { inPause_ = state; }
    // The settings panel and the lost-life announcement each hold the waves still on their own:
    // the waves stay paused while either holds them, so the end of one does not release the other.
    enum class PauseReason : unsigned { Settings = 1, LifeLost = 2 };
    void pauseFor(PauseReason reason, bool state);

    bool inGame() const { return inGame_; }
    bool inPause() const { return inPause_; }
    // The enemies sent in and not yet killed or cleared, in the order they came.
    const std::vector<GameObject*>& enemiesInScene() const { return enemiesInScene_; }
    int currentActiveEnemies() const { return currentActiveEnemies_; }
    // The planet's progress in percent as the waves last read it, 0..100.
    float scorePercent() const { return scorePercent_; }
    Difficulty selectedDifficulty() const { return selectedDifficulty_; }
    // The difficulty's factor on the wait between waves (1.5 easy, 1.2 hard, 1 legendary).
    float delayMultiplier() const { return delayMultiplier_; }
    // Seconds to the next wave, and seconds gathered towards it.
    float spawnDelay() const { return spawnDelay_; }
    float nextSpawn() const { return nextSpawn_; }
    // The formations under this object, by size and then in scene order.
    const std::vector<Formation*>& formations() const { return formations_; }

    // Direct state for test rigs and benchmarks; play itself never calls these.
    // Lists and counts an enemy placed by hand, as a wave's would be.
    void track(GameObject* enemy);
    // Takes an enemy off the list and the count, leaving the enemy itself as it is.
    void untrack(GameObject* enemy);
    void setScorePercent(float percent) { scorePercent_ = percent; }
    void setCurrentActiveEnemies(int count) { currentActiveEnemies_ = count; }
    void setCanSpawnPowerUp(bool open) { canSpawnPowerUp_ = open; }
    void setDelayMultiplier(float multiplier) { delayMultiplier_ = multiplier; }

private:
    Routine enablePowerUps();

    ObjectPooler* objectPooler_ = nullptr;
    PlanetProgress* planetController_ = nullptr;
    // Empty once the panel set has removed itself, every hint having been seen.
    Handle<ObjectsInformation> enemiesInformation_;
    MusicController* musicController_ = nullptr;
    std::vector<Formation*> formations_;

    bool canSpawnPowerUp_ = true;
    float spawnDelay_ = 1;
    float nextSpawn_ = 0;
    float scorePercent_ = 0;
    int currentActiveEnemies_ = 0;
    Difficulty selectedDifficulty_ = Difficulty::Easy;
    float delayMultiplier_ = 1;
    bool inPause_ = false;
    bool inGame_ = false;
    unsigned pauseReasons_ = 0;
    std::vector<GameObject*> enemiesInScene_;
};

} // namespace ob::game
