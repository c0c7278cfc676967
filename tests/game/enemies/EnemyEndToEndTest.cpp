// One kill in the real "Game" scene: a generic enemy of the first wave arrives, wakes at the line,
// the ship holds fire, locks it and brings it down with three shots; the spawner, the planet and
// the pools are left as they should be.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyShield.h"
#include "game/enemies/EnemySpawner.h"
#include "game/planet/PlanetController.h"
#include "game/player/BulletShoot.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Runs frames at 60 fps until `done`, for at most `seconds` of real time.
template <class Done> bool runUntil(test::GameWorld& world, float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        world.frames(1);
        if (done()) return true;
    }
    return false;
}

int activeCopies(const ObjectPooler& pooler, std::string_view tag) {
    const PoolQueue& queue = pooler.poolsByTag().find(tag)->second;
    int active = 0;
    for (std::size_t i = 0; i < queue.size(); ++i)
        active += queue.at(i)->activeSelf() ? 1 : 0;
    return active;
}

TEST(EnemyEndToEndTest, TheShipLocksTheFirstEnemyAwakeAndKillsItWithThreeShots) {
    test::GameWorld world;
    save(keys::difficulty,
         Difficulty::Hard); // Hard: 30 x 0.8 = 24 health, three gun shots once its shield is down
    save(keys::firstEnemyAwake, 1);
    world.loadGame();
    world.frames(5);
    ASSERT_NE(EnemySpawner::Instance, nullptr);
    EnemySpawner& spawner = *EnemySpawner::Instance;
    PlayerController& ship = *PlayerController::Instance;
    PlanetController& planet = *PlanetController::Instance;
    const ObjectPooler& pooler = *ObjectPooler::Instance;
    const std::size_t enemyCopies = pooler.poolsByTag().find(poolTags::Enemy)->second.size();

    world.startGame();
    ASSERT_TRUE(runUntil(world, 3, [&] { return !spawner.enemiesInScene().empty(); })) << "the first wave";
    Enemy* first = spawner.enemiesInScene().front()->getComponent<Enemy>();
    ASSERT_NE(first, nullptr);
    Enemy& target = *first;
    EXPECT_EQ(target.type(), Enemy::EnemyType::generic) << "at 0 % every enemy is generic";
    EXPECT_FLOAT_EQ(target.tuning.maxHealth, 24);
    EXPECT_FLOAT_EQ(target.shield()->maxEnergy(), 40);
    EXPECT_EQ(load(keys::firstGeneric), 1);
    // Its first-time panel slides in and slows the game down; the player closes it.
    world.frames(60);
    EXPECT_LT(Time::timeScale(), 0.5f);
    world.holdKey(Key::Enter);
    world.frames(1);
    world.holdKey(Key::Enter, false);
    world.frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    ASSERT_TRUE(runUntil(world, 20, [&] { return target.isAwake(); })) << "it reaches the line";
    EXPECT_LT(target.transform().position().x, Enemy::awakeAtDistanceInX);
    EXPECT_FALSE(target.hasShield()) << "awake, it dropped its shield";
    EXPECT_FLOAT_EQ(target.currentHealth(), 24);
    ASSERT_TRUE(BulletShoot::Instance->gameObject().activeInHierarchy()) << "the fire button is there";

    const int progress = planet.absoluteProgress();
    const int bullets = ship.remainingBullets();
    world.holdKey(Key::Space);
    std::vector<float> healthSeen;
    Vector3 lastPlace = target.transform().position();
    ASSERT_TRUE(runUntil(world, 5, [&] {
        if (target.isAlive()) {
            if (healthSeen.empty() || healthSeen.back() != target.currentHealth())
                healthSeen.push_back(target.currentHealth());
            lastPlace = target.transform().position();
        }
        return !target.isAlive();
    })) << "the ship brings it down";
    EXPECT_TRUE(ship.lockedOnEnemy());
    EXPECT_EQ(healthSeen, (std::vector<float>{24, 14, 4})) << "the third shot of 10 kills it";
    EXPECT_LE(ship.remainingBullets(), bullets - 3);

    // Dead and back in its pool.
    EXPECT_FALSE(target.gameObject().activeSelf());
    EXPECT_EQ(target.transform().position(), Vector3(-50, 0, 0));
    EXPECT_FALSE(target.healthBarSliderClone()->activeSelf());
    EXPECT_EQ(pooler.poolsByTag().find(poolTags::Enemy)->second.size(), enemyCopies) << "no copy was added";
    const PoolQueue& explosions = pooler.poolsByTag().find(poolTags::Explosion)->second;
    bool explodedThere = false;
    for (std::size_t i = 0; i < explosions.size(); ++i)
        explodedThere |= explosions.at(i)->activeSelf() &&
                         math::distance(explosions.at(i)->transform().position(), lastPlace) < 0.5f;
    EXPECT_TRUE(explodedThere) << "an explosion where it died";
    // The spawner: out of the list and the count, and one point of progress for the planet.
    const auto& listed = spawner.enemiesInScene();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), &target.gameObject()), listed.end());
    EXPECT_EQ(spawner.currentActiveEnemies(), static_cast<int>(listed.size()));
    EXPECT_EQ(activeCopies(pooler, poolTags::Enemy), spawner.currentActiveEnemies());
    EXPECT_EQ(planet.absoluteProgress(), progress + 1);
    EXPECT_EQ(loadPlanetProgress(planet.planetTag()), progress + 1);
    EXPECT_FLOAT_EQ(spawner.scorePercent(), planet.percentProgress() * 100);
    EXPECT_GT(spawner.scorePercent(), 0);

    world.holdKey(Key::Space, false);
    world.frames(10);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
}

TEST(EnemyEndToEndTest, ProgressSavedInEarlierGamesShapesTheVeryFirstWave) {
    test::GameWorld world;
    world.loadGame();
    world.frames(2);
    // Half of the planet's points, saved as an earlier game would have left them.
    const PlanetController* planet = PlanetController::Instance;
    const int half = static_cast<int>(planet->natureObjectsLength()) / 2;
    ASSERT_GT(half, 0);
    savePlanetProgress(planet->planetTag(), half);
    world.loadGame();
    world.frames(2);
    planet = PlanetController::Instance;
    const float percent = planet->percentProgress() * 100;
    EXPECT_GT(percent, 40);

    world.startGame();
    EnemySpawner& spawner = *EnemySpawner::Instance;
    ASSERT_TRUE(runUntil(world, 3, [&] { return !spawner.enemiesInScene().empty(); }));
    EXPECT_FLOAT_EQ(spawner.scorePercent(), percent);
    const Enemy* first = spawner.enemiesInScene().front()->getComponent<Enemy>();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->tuning.damage, std::pow(1.001f, percent), 1e-5f)
        << "its values follow the saved progress";
}

} // namespace
} // namespace ob::game
