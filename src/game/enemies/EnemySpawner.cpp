#include "game/enemies/EnemySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/MusicController.h"
#include "game/enemies/Formation.h"
#include "game/enemies/PlanetProgress.h"
#include "game/panels/ObjectsInformation.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"

#include <algorithm>
#include <cmath>

namespace ob::game {

namespace {
constexpr float kPowerUpGateSeconds = 10;
constexpr std::size_t kExpectedEnemies = 64;
} // namespace

void EnemySpawner::onCreate() {
    registerInstance(this);
    const int level = load(keys::dificulty);
    selectedDificulty = static_cast<Dificulty>(level);
    switch (level) {
    case 1: delayMultiplier = 1.2f; break;
    case 2: delayMultiplier = 1.0f; break;
    default: delayMultiplier = 1.5f; // Easy, and any unknown level
    }
    enemiesInScene.reserve(kExpectedEnemies);
}

void EnemySpawner::onStart() {
    objectPooler = ObjectPooler::Instance;
    musicController = MusicController::Instance;
    planetController = PlanetProgress::Instance;
    enemiesInformation = ObjectsInformation::Instance;
    formations.clear();
    gameObject().getComponentsInChildren<Formation>(formations);
    std::stable_sort(formations.begin(), formations.end(),
                     [](const Formation* a, const Formation* b) { return a->amount < b->amount; });
    scorePercent = planetController ? planetController->progressFraction() * 100 : 0;
    spawnDelay = 1;
}

void EnemySpawner::onFrame() {
    if (inPause || !inGame) return;
    nextSpawn += Time::deltaTime();
    if (nextSpawn > spawnDelay) {
        nextSpawn = 0;
        Spawn();
    }
}

void EnemySpawner::PauseFor(PauseReason reason, bool state) {
    const auto bit = static_cast<unsigned>(reason);
    pauseReasons_ = state ? pauseReasons_ | bit : pauseReasons_ & ~bit;
    inPause = pauseReasons_ != 0;
}

void EnemySpawner::Spawn() {
    // The planet works out its share of saved progress in its own start hook, which can run after
    // this spawner's: read it again, so that progress from earlier games counts from the first wave.
    if (planetController) scorePercent = planetController->progressFraction() * 100;
    Formation* formation = GetFormation();
    if (!formation || !objectPooler) return;
    for (Transform* point : formation->spawnPoints) {
        GameObject* object = objectPooler->SpawnFromPool(poolTags::Enemy, point->position(), point->rotation());
        if (!object) continue;
        Enemy* enemy = object->getComponent<Enemy>();
        const Enemy::EnemyType kind = GetEnemyType();
        if (enemy) enemy->SetEnemyType(kind);
        enemiesInScene.push_back(object);
        currentActiveEnemies += 1;
    }
    spawnDelay = formation->GetNextSpawnTime() * std::pow(0.9985f, scorePercent) * delayMultiplier;
}

Formation* EnemySpawner::GetFormation() {
    if (formations.empty()) return nullptr;
    float largest = 1.4f;
    if (scorePercent > 50)
        largest = 5.4f;
    else if (scorePercent > 30)
        largest = 4.4f;
    else if (scorePercent > 10)
        largest = 3.4f;
    else if (scorePercent > 2)
        largest = 2.4f;
    const int drawn = Random::roundToInt(Random::range(1.f, largest));

    // Without a formation of the drawn size, the nearest smaller size is used, else the smallest.
    int size = formations.front()->amount;
    for (const Formation* f : formations)
        if (f->amount <= drawn) size = f->amount;
    const auto first = std::find_if(formations.begin(), formations.end(), [size](auto* f) { return f->amount == size; });
    const auto count = std::count_if(first, formations.end(), [size](auto* f) { return f->amount == size; });
    const int index = Random::roundToInt(Random::range(0.f, static_cast<float>(count - 1)));
    return *(first + index);
}

Enemy::EnemyType EnemySpawner::GetEnemyType() {
    const float r = Random::value();
    const float s = scorePercent;
    Enemy::EnemyType kind = Enemy::EnemyType::generic;
    if (r > 0.9f && s > 40)
        kind = Enemy::EnemyType::shielder;
    else if (r > 0.8f && s > 20)
        kind = Enemy::EnemyType::teleporter;
    else if (r > 0.7f && s > 10)
        kind = Enemy::EnemyType::exploder;
    else if (r > 0.6f && s > 1)
        kind = Enemy::EnemyType::runner;
    return CheckFirstTimeEnemy(kind);
}

Enemy::EnemyType EnemySpawner::CheckFirstTimeEnemy(Enemy::EnemyType kind) {
    ObjectsInformation* panels = enemiesInformation.get();
    if (!panels) return kind;
    switch (kind) {
    case Enemy::EnemyType::teleporter:
        if (claimFirstTime(keys::firstTeleporter)) panels->ShowTeleporterEnemy();
        break;
    case Enemy::EnemyType::shielder:
        if (claimFirstTime(keys::firstShielder)) panels->ShowShielderEnemy();
        break;
    case Enemy::EnemyType::exploder:
        if (claimFirstTime(keys::firstExploder)) panels->ShowExploderEnemy();
        break;
    case Enemy::EnemyType::runner:
        if (claimFirstTime(keys::firstRunner)) panels->ShowRunnerEnemy();
        break;
    case Enemy::EnemyType::generic:
        if (claimFirstTime(keys::firstGeneric)) panels->ShowGenericEnemy();
        break;
    }
    return kind;
}

void EnemySpawner::EnemyKilled(GameObject* enemyKilled) {
    if (auto it = std::find(enemiesInScene.begin(), enemiesInScene.end(), enemyKilled); it != enemiesInScene.end())
        enemiesInScene.erase(it);
    currentActiveEnemies -= 1;
    if (planetController) {
        planetController->AddToProgress(1);
        scorePercent = planetController->progressFraction() * 100;
    }
}

void EnemySpawner::SpawnedAPowerUp() {
    canSpawnPowerUp = false;
    startRoutine("EnablePowerUps", EnablePowerUps());
}

Routine EnemySpawner::EnablePowerUps() {
    co_await WaitSeconds{kPowerUpGateSeconds};
    canSpawnPowerUp = true;
    stopRoutines("EnablePowerUps");
}

void EnemySpawner::CleanSceneEnemies() {
    for (GameObject* object : enemiesInScene)
        if (Enemy* enemy = object->getComponent<Enemy>()) enemy->DieNoReward();
    currentActiveEnemies = 0;
    enemiesInScene.clear();
}

void EnemySpawner::EndGame() {
    CleanSceneEnemies();
    inGame = false;
    if (musicController) musicController->EndGame();
}

} // namespace ob::game
