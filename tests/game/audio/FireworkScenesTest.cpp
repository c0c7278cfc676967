// The fireworks the game shows, heard: over the completed planet as the screen fades to white, and
// over every restored planet of the menu (and none over the others).
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/audio/FireworksSound.h"
#include "game/menus/SceneNames.h"
#include "game/pools/ObjectPooler.h"
#include "game/saved/SavedKeys.h"
#include "scenes/Scenes.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

int playingFireworkSounds() {
    const auto& pools = ObjectPooler::Instance->poolsByTag();
    const auto found = pools.find(poolTags::FireworkSound);
    if (found == pools.end()) return -1;
    int active = 0;
    for (std::size_t i = 0; i < found->second.size(); ++i)
        active += found->second.at(i)->activeSelf();
    return active;
}

// How many firework sound components there are, and how many sit on each object named `parent`.
int fireworksUnder(const Transform& parent) {
    int count = 0;
    for (const Transform* child : parent.children()) {
        count += child->gameObject().getComponent<FireworksSound>() != nullptr;
        count += fireworksUnder(*child);
    }
    return count;
}

TEST(FireworkScenesTest, ACompletedPlanetsFadeToWhiteComesWithFireworksThatAreHeard) {
    test::GameWorld world;
    for (const IntKey& flag : keys::informationFlags)
        save(flag, 1);
    world.loadGame();
    world.advance(6); // the opening fade from black is over, as it is long before any planet is complete
    const Template* complete = Resources::loadTemplate("LevelComplete");
    ASSERT_NE(complete, nullptr);
    GameObject& show = world.scene().instantiate(*complete, Vector3{0, 0, 0}, math::identity());
    EXPECT_GE(fireworksUnder(show.transform()), 3);
    int heard = 0;
    for (int second = 0; second < 5; ++second) {
        world.advance(1);
        heard += playingFireworkSounds();
    }
    EXPECT_GT(heard, 0);
    EXPECT_EQ(world.countLevel(LogLevel::Warning), 0);
}

TEST(FireworkScenesTest, TheMenuCelebratesRestoredPlanetsOnly) {
    test::GameWorld world;
    savePlanetPercent(keys::kStartingPlanet, 1);
    scenes::registerScenes();
    world.engine().loadSceneNow(kMainMenuScene);
    world.frames(2);
    int celebrated = 0;
    int others = 0;
    for (const Transform* root : world.scene().roots()) {
        if (root->gameObject().name() == keys::kStartingPlanet)
            celebrated += fireworksUnder(*root);
        else
            others += fireworksUnder(*root);
    }
    EXPECT_GE(celebrated, 1);
    EXPECT_EQ(others, 0);
    int heard = 0;
    for (int second = 0; second < 4; ++second) {
        world.advance(1);
        heard += playingFireworkSounds();
    }
    EXPECT_GT(heard, 0);
}

} // namespace
} // namespace ob::game
