// The screen is kept lit exactly while a game is played in the real "Game" scene: not before the
// start, not while the settings panel is open, not after the game is over.
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/menus/Settings.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHearts.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::app {
namespace {

TEST(ScreenWakeKeeperTest, TheScreenStaysLitWhileAGameIsPlayedAndPausedOrOverItMaySleep) {
    test::GameWorld world;
    for (const game::IntKey& flag : game::keys::informationFlags)
        game::save(flag, 1);
    world.loadGame();
    world.frames(2);
    EXPECT_FALSE(Screen::keepAwake()) << "waiting for the start button";
    world.startGame();
    EXPECT_TRUE(Screen::keepAwake());
    auto clickSettings = [&] {
        game::Settings::Instance->gameObject().getComponent<Button>()->click();
        world.frames(1);
    };
    clickSettings();
    EXPECT_FALSE(Screen::keepAwake()) << "the settings panel pauses the game";
    clickSettings();
    EXPECT_TRUE(Screen::keepAwake());

    game::PlayerHearts::Instance->setLives(1);
    game::PlayerController& ship = *game::PlayerController::Instance;
    ship.takeDamage(ship.currentHealth());
    world.frames(2);
    EXPECT_FALSE(Screen::keepAwake()) << "game over";
}

} // namespace
} // namespace ob::app
