/*
 * Sends in waves of pooled enemies and keeps count of those still out. onFrame adds up time until
 * spawnDelay_ is passed; spawn then draws a formation, takes one enemy from the pool for each of
 * its points, gives each a kind and works out the next wait. scorePercent_ ties it together: kills
 * raise the planet's progress, which makes waves larger, kinds more varied and waits shorter.
 * enemiesInScene_ and currentActiveEnemies_ are changed together by spawning, tracking and
 * clearing.
 */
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

// Factor on the wait between waves for each percent of the planet restored.
constexpr float kWaveDelayShrink = 0.9985f;

// The difficulty's factor on the wait between waves; an unknown level waits as long as Easy.
float waveDelayFactor(Difficulty level) {
    switch (level) {
    case Difficulty::Hard:
        return 1.2f;
    case Difficulty::Legendary:
        return 1.0f;
    default:
        return 1.5f;
    }
}

// Waves grow with the planet's progress: past `pastPercent` restored, the size drawn (1..largest,
// then rounded) reaches `largest`; the first row that applies counts.
struct WaveSize {
    float pastPercent;
    float largest;
};
// Rows must run from the highest percent down, because the first one passed wins: at 35 percent
// the 50 row fails and the 30 row gives 4.4.
constexpr WaveSize kWaveSizes[] = {{50, 5.4f}, {30, 4.4f}, {10, 3.4f}, {2, 2.4f}};
constexpr float kFirstWavesLargest = 1.4f;

// A kind comes when the draw (0..1) is above `drawAbove` and the planet is past `pastPercent`
// restored; the first row that applies counts, and a generic enemy comes otherwise.
struct KindDraw {
    Enemy::EnemyType kind;
    float drawAbove;
    float pastPercent;
};
// Past 40 percent each row covers a tenth of the draws, leaving 60 % generic. A locked kind's
// share falls to the next row: at 30 percent a draw of 0.95 gives a teleporter, not a shielder.
constexpr KindDraw kKindDraws[] = {{Enemy::EnemyType::shielder, 0.9f, 40},
                                   {Enemy::EnemyType::teleporter, 0.8f, 20},
                                   {Enemy::EnemyType::exploder, 0.7f, 10},
                                   {Enemy::EnemyType::runner, 0.6f, 1}};
} // namespace

void EnemySpawner::onCreate() {
    registerInstance(this);
    selectedDifficulty_ = load(keys::difficulty);
    delayMultiplier_ = waveDelayFactor(selectedDifficulty_);
    // Room set aside to avoid regrowth during play, not a limit on the number of enemies.
    enemiesInScene_.reserve(kExpectedEnemies);
}

void EnemySpawner::onStart() {
    objectPooler_ = ObjectPooler::Instance;
    musicController_ = MusicController::Instance;
    planetController_ = PlanetProgress::Instance;
    enemiesInformation_ = ObjectsInformation::Instance;
    formations_.clear();
    gameObject().getComponentsInChildren<Formation>(formations_);
    // getFormation depends on this ascending order, both to find the nearest smaller size and to
    // have formations of one size side by side.
    std::stable_sort(formations_.begin(), formations_.end(),
                     [](const Formation* a, const Formation* b) { return a->amount() < b->amount(); });
    scorePercent_ = planetController_ ? planetController_->progressFraction() * 100 : 0;
    // The first wave comes after about a second; from then on spawn sets the wait.
    spawnDelay_ = 1;
}

void EnemySpawner::onFrame() {
    if (inPause_ || !inGame_) return;
    // nextSpawn_ counts the time waited rather than holding a clock time, so a pause freezes the
    // wait and it resumes where it stopped.
    nextSpawn_ += Time::deltaTime();
    if (nextSpawn_ > spawnDelay_) {
        nextSpawn_ = 0;
        spawn();
    }
}

// Each reason holds its own bit, so overlapping pauses do not cancel each other. With bits 1 and 2
// set the mask is 3; clearing 1 leaves 2, and the spawner stays paused.
void EnemySpawner::pauseFor(PauseReason reason, bool state) {
    const auto bit = static_cast<unsigned>(reason);
    pauseReasons_ = state ? pauseReasons_ | bit : pauseReasons_ & ~bit;
    inPause_ = pauseReasons_ != 0;
}

void EnemySpawner::spawn() {
    // The planet works out its share of saved progress in its own start hook, which can run after
    // this spawner's: read it again, so that progress from earlier games counts from the first wave.
    if (planetController_) scorePercent_ = planetController_->progressFraction() * 100;
    Formation* formation = getFormation();
    // Leaves spawnDelay_ as it was, so the next try comes after the same wait.
    if (!formation || !objectPooler_) return;
    for (Transform* point : formation->spawnPoints()) {
        GameObject* object =
            objectPooler_->spawnFromPool(poolTags::Enemy, point->position(), point->rotation());
        if (!object) continue;
        Enemy* enemy = object->getComponent<Enemy>();
        // The kind is drawn for each point, so one wave can mix kinds.
        const Enemy::EnemyType kind = checkFirstTimeEnemy(getEnemyType());
        if (enemy) enemy->setEnemyType(kind);
        enemiesInScene_.push_back(object);
        currentActiveEnemies_ += 1;
    }
    // Easy on a fresh planet waits 1.5 times the formation's own time; at 100 percent 0.9985^100,
    // about 0.86, brings that to about 1.29 times.
    spawnDelay_ =
        formation->getNextSpawnTime() * std::pow(kWaveDelayShrink, scorePercent_) * delayMultiplier_;
}

Formation* EnemySpawner::getFormation() {
    if (formations_.empty()) return nullptr;
    float largest = kFirstWavesLargest;
    for (const WaveSize& step : kWaveSizes)
        if (scorePercent_ > step.pastPercent) {
            largest = step.largest;
            break;
        }
    // Rounding sets the reach: up to 1.4 always gives 1, while up to 5.4 gives 1 to 5, with 1 the
    // rarest since only draws below 1.5 round to it.
    const int drawn = Random::roundToInt(Random::range(1.f, largest));

    // Without a formation of the drawn size, the nearest smaller size is used, else the smallest.
    int size = formations_.front()->amount();
    // The last size that fits wins: with sizes 1, 2 and 4 and a draw of 3, this ends at 2.
    for (const Formation* f : formations_)
        if (f->amount() <= drawn) size = f->amount();
    const auto first =
        std::find_if(formations_.begin(), formations_.end(), [size](auto* f) { return f->amount() == size; });
    const auto count =
        std::count_if(first, formations_.end(), [size](auto* f) { return f->amount() == size; });
    // size was taken from a formation in the list, so count is at least 1. Rounding makes the two
    // ends half as likely as the middle: of three formations the second comes half the time.
    const int index = Random::roundToInt(Random::range(0.f, static_cast<float>(count - 1)));
    return *(first + index);
}

Enemy::EnemyType EnemySpawner::getEnemyType() {
    const float r = Random::value();
    Enemy::EnemyType kind = Enemy::EnemyType::generic;
    for (const KindDraw& draw : kKindDraws)
        if (r > draw.drawAbove && scorePercent_ > draw.pastPercent) {
            kind = draw.kind;
            break;
        }
    return kind;
}

// Returns the kind unchanged; the introduction panel is its only effect. Without panels it leaves
// before claimFirstTime, so a first meeting is not used up unseen.
Enemy::EnemyType EnemySpawner::checkFirstTimeEnemy(Enemy::EnemyType kind) {
    ObjectsInformation* panels = enemiesInformation_.get();
    if (!panels) return kind;
    switch (kind) {
    case Enemy::EnemyType::teleporter:
        if (claimFirstTime(keys::firstTeleporter)) panels->showTeleporterEnemy();
        break;
    case Enemy::EnemyType::shielder:
        if (claimFirstTime(keys::firstShielder)) panels->showShielderEnemy();
        break;
    case Enemy::EnemyType::exploder:
        if (claimFirstTime(keys::firstExploder)) panels->showExploderEnemy();
        break;
    case Enemy::EnemyType::runner:
        if (claimFirstTime(keys::firstRunner)) panels->showRunnerEnemy();
        break;
    case Enemy::EnemyType::generic:
        if (claimFirstTime(keys::firstGeneric)) panels->showGenericEnemy();
        break;
    }
    return kind;
}

void EnemySpawner::onEnemyKilled(GameObject* enemyKilled) {
    if (auto it = std::find(enemiesInScene_.begin(), enemiesInScene_.end(), enemyKilled);
        it != enemiesInScene_.end())
        enemiesInScene_.erase(it);
    currentActiveEnemies_ -= 1;
    if (planetController_) {
        planetController_->addToProgress(1);
        // Refreshed at once, because the dying enemy's spawnPowerUps reads the percentage right
        // after this call.
        scorePercent_ = planetController_->progressFraction() * 100;
    }
}

// Closes the gate for kPowerUpGateSeconds. Enemy::spawnPowerUps checks the gate before it drops a
// power-up, so its calls do not overlap a running wait.
void EnemySpawner::spawnedAPowerUp() {
    canSpawnPowerUp_ = false;
    startRoutine("EnablePowerUps", enablePowerUps());
}

Routine EnemySpawner::enablePowerUps() {
    co_await WaitSeconds{kPowerUpGateSeconds};
    canSpawnPowerUp_ = true;
    stopRoutines("EnablePowerUps");
}

void EnemySpawner::cleanSceneEnemies() {
    // dieNoReward does not call back into the spawner. die would reach onEnemyKilled, which erases
    // from this list and would break the loop, and would also add progress.
    for (GameObject* object : enemiesInScene_)
        if (Enemy* enemy = object->getComponent<Enemy>()) enemy->dieNoReward();
    currentActiveEnemies_ = 0;
    enemiesInScene_.clear();
}

void EnemySpawner::endGame() {
    cleanSceneEnemies();
    inGame_ = false;
    if (musicController_) musicController_->endGame();
}

void EnemySpawner::track(GameObject* enemy) {
    enemiesInScene_.push_back(enemy);
    currentActiveEnemies_ += 1;
}

// Takes an enemy off without progress. The count falls only if the enemy was listed, so a repeated
// call changes nothing.
void EnemySpawner::untrack(GameObject* enemy) {
    if (auto it = std::find(enemiesInScene_.begin(), enemiesInScene_.end(), enemy);
        it != enemiesInScene_.end()) {
        enemiesInScene_.erase(it);
        currentActiveEnemies_ -= 1;
    }
}

} // namespace ob::game
