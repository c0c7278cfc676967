// The saved planet name picks the planet of the "Game" scene; a name that is no planet template
// (none at all, or a template of something else) shows the first planet, with one warning.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/planet/PlanetController.h"
#include "game/saved/SavedKeys.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

// Runs the game scene once for each row of a table that pairs a saved planet name with the planet
// tag and the number of warnings to expect. Each case builds its own world and saves the name
// before the scene loads. It then checks the active scene, the planet, the scene's roots and the
// log.
struct Saved {
    const char* planetToLoad;
    const char* shown;
    int warnings;
};

class PlanetToLoadTest : public ::testing::TestWithParam<Saved> {};

TEST_P(PlanetToLoadTest, ShowsTheNamedPlanetOrElseTheFirstOne) {
    test::GameWorld world;
    game::save(game::keys::planetToLoad, GetParam().planetToLoad);
    world.loadGame();
    world.advance(3);

    // Fatal, as is the null check after it, because the later lines use the planet instance.
    ASSERT_EQ(SceneManager::activeScene()->name(), game::kGameScene)
        << "nothing of the wrong template may run";
    ASSERT_NE(game::PlanetController::Instance, nullptr);
    EXPECT_EQ(game::PlanetController::Instance->planetTag(), GetParam().shown);
    int planets = 0;
    for (const Transform* root : world.scene().roots()) {
        // Adds 1 for a root that carries a planet controller. Only roots are looked at, so a
        // planet nested under another object would not count.
        planets += root->gameObject().getComponent<game::PlanetController>() != nullptr;
        EXPECT_NE(root->gameObject().name(), "LevelComplete(Clone)");
    }
    EXPECT_EQ(planets, 1);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), GetParam().warnings);
    EXPECT_EQ(world.countLevel(LogLevel::Error), 0);
}

// A row that falls back expects exactly one warning, so a repeated one fails as well.
INSTANTIATE_TEST_SUITE_P(Names, PlanetToLoadTest,
                         ::testing::Values(Saved{"planetice", "planetice", 0},
                                           Saved{"planetgreen", "planetgreen", 0},
                                           Saved{"LevelComplete", "planetgreen", 1},
                                           Saved{"planetnowhere", "planetgreen", 1},
                                           Saved{"", "planetgreen", 1}),
                         [](const ::testing::TestParamInfo<Saved>& caseInfo) {
                             // GoogleTest needs a unique, non-empty name for each case, made of
                             // letters, digits or underscores. The saved name is used unchanged,
                             // so a new row must keep to that.
                             const std::string name = caseInfo.param.planetToLoad;
                             return name.empty() ? std::string("Empty") : name;
                         });

} // namespace
} // namespace ob::scenes
