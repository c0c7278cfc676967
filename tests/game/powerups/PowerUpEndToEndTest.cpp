// A whole power-up in the real "Game" scene: an enemy killed past x = 0 with enough others alive
// drops a pickup, which drifts down the lane into the ship; its bar runs and ends, and the effect
// with it.
#include "PowerUpScene.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/player/PlayerController.h"
#include "game/pools/ObjectPooler.h"
#include "game/powerups/UnlimitedAmmoSlider.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

GameObject* activeCopy(std::string_view tag) {
    const auto found = ObjectPooler::Instance->poolsByTag().find(tag);
    for (std::size_t i = 0; i < found->second.size(); ++i)
        if (found->second.at(i)->activeSelf()) return found->second.at(i);
    return nullptr;
}

TEST(PowerUpEndToEndTest, AKillPastTheMiddleDropsAmmunitionThatDriftsIntoTheShipAndRunsItsBar) {
    PowerUpScene game;
    game.world.startGame();
    EnemySpawner& spawner = *EnemySpawner::Instance;
    spawner.pauseGame(true);
    while (spawner.currentActiveEnemies() < 12)
        spawner.spawn();
    PlayerController& ship = game.ship();
    const float lane = game.shipPosition().y;

    // Each kill is one draw: with the magazine low, one above a half brings ammunition.
    GameObject* pickup = nullptr;
    for (int kill = 0; kill < 6 && !pickup; ++kill) {
        ship.setBullets(5);
        Enemy* enemy = spawner.enemiesInScene().front()->getComponent<Enemy>();
        ASSERT_NE(enemy, nullptr);
        enemy->transform().setPosition({10, lane, 0});
        enemy->die();
        pickup = activeCopy(poolTags::AmmoPowerUp);
    }
    ASSERT_NE(pickup, nullptr) << "no ammunition in six draws";
    EXPECT_FALSE(spawner.canSpawnPowerUps()) << "one power-up for a while";
    EXPECT_NEAR(pickup->transform().position().x, 10, 0.5f);

    UnlimitedAmmoSlider& bar = *UnlimitedAmmoSlider::Instance;
    for (int frame = 0; frame < 60 * 6 && pickup->activeSelf(); ++frame)
        game.world.frames(1);
    EXPECT_FALSE(pickup->activeSelf()) << "collected on the way";
    ASSERT_TRUE(bar.active());
    EXPECT_TRUE(ship.unlimitedAmmo());
    EXPECT_EQ(ship.remainingBullets(), 30);
    game.world.advance(10.1f);
    EXPECT_FALSE(bar.active());
    EXPECT_FALSE(ship.unlimitedAmmo());
    EXPECT_FLOAT_EQ(ship.fireRate(), 5);
}

} // namespace
} // namespace ob::game
