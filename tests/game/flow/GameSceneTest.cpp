// The real "Game" scene headless: it loads, waits for the start button, and a game can start.
#include "engine/core/GameObject.h"
#include "game/enemies/EnemySpawner.h"
#include "game/menus/PlayButton.h"
#include "game/planet/PlanetController.h"
#include "game/player/PlayerController.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

// Runs the real scene through its two states: idle behind the start button with no enemies, then
// in a game with the button gone and enemies arriving. The controllers are reached through their
// static instances, which exist only once the scene has loaded.
TEST(GameSceneTest, LoadsWaitingForTheStartButtonAndStartsAGame) {
    test::GameWorld world;
    world.loadGame();
    world.frames(10);
    ASSERT_NE(PlayerController::Instance, nullptr);
    ASSERT_NE(PlanetController::Instance, nullptr);
    EXPECT_EQ(PlanetController::Instance->planetTag(), "planetgreen");
    EXPECT_FALSE(PlayerController::Instance->inGame());
    EXPECT_TRUE(PlayButton::Instance->gameObject().activeInHierarchy());
    EXPECT_TRUE(EnemySpawner::Instance->enemiesInScene().empty());

    world.startGame();
    EXPECT_TRUE(PlayerController::Instance->inGame());
    EXPECT_FALSE(PlayButton::Instance->gameObject().activeInHierarchy());
    world.advance(6);
    EXPECT_FALSE(EnemySpawner::Instance->enemiesInScene().empty()) << "waves come once a game runs";
    // Counted from loading onwards, so a complaint from either state fails the test.
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
}

} // namespace
} // namespace ob::game
