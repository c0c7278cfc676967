// The stand-in menu offers the next planet still to restore and starts "Game" on it.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/planet/PlanetController.h"
#include "game/planet/SavedKeys.h"
#include "scenes/SceneNames.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

// Each case saves a set of planets as complete, goes through the game scene to the menu, presses
// Enter and expects the game scene to come back on the given planet. The progress is saved before
// any scene is loaded, so the menu finds it in place.
struct MenuCase {
    std::vector<std::string> complete;
    std::string next;
};

class MenuStandInTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuStandInTest, EnterPlaysTheFirstPlanetStillToRestore) {
    test::GameWorld world;
    for (const std::string& planet : GetParam().complete) game::savePlanetPercent(planet, 1);
    world.loadGame();
    SceneManager::loadScene(kMainMenuScene);
    world.frames(2);
    ASSERT_EQ(SceneManager::activeScene()->name(), kMainMenuScene);

    // The key is down for one frame and then released, and two more frames run before the scene is
    // checked.
    world.holdKey(Key::Enter);
    world.frames(1);
    world.holdKey(Key::Enter, false);
    world.frames(2);
    ASSERT_EQ(SceneManager::activeScene()->name(), kGameScene);
    // The saved name and the planet actually built are checked separately, since either could be
    // wrong alone.
    EXPECT_EQ(game::load(game::keys::planetToLoad), GetParam().next);
    ASSERT_NE(game::PlanetController::Instance, nullptr);
    EXPECT_EQ(game::PlanetController::Instance->planetTag, GetParam().next);
}

// With all six named planets complete, none of them is left to restore, and planetcanyon is
// expected again.
INSTANTIATE_TEST_SUITE_P(Progress, MenuStandInTest,
                         ::testing::Values(MenuCase{{}, "planetgreen"}, MenuCase{{"planetgreen"}, "planetice"},
                                           MenuCase{{"planetgreen", "planetice", "planetlava"}, "planetochre"},
                                           MenuCase{{"planetgreen", "planetice", "planetlava", "planetochre",
                                                     "planetmoon", "planetcanyon"},
                                                    "planetcanyon"}));

} // namespace
} // namespace ob::scenes
