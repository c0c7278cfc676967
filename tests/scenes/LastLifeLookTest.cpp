// The lives counter on the last life: its plate turns red and its heart beats, in the real Game
// scene, and both go back to normal when the lives are restored.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerHearts.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

TEST(LastLifeLookTest, TheLastLifeTurnsThePlateRedAndMakesTheHeartBeat) {
    test::GameWorld world;
    Scene& scene = world.loadGame();
    world.frames(2);
    const Transform* canvas = &scene.find("Canvas")->transform();
    const auto* plate = canvas->find("StatusBack")->gameObject().getComponent<Image>();
    const Transform* heart = canvas->find("PlayerHearths")->find("HeartIcon");
    ASSERT_TRUE(plate && heart);
    const Color normal = plate->color;
    auto largestHeart = [&] {
        float largest = 0;
        for (int i = 0; i < 60; ++i) {
            world.frames(1);
            largest = std::max(largest, heart->localScale().x);
        }
        return largest;
    };
    EXPECT_FLOAT_EQ(largestHeart(), 1);

    game::PlayerHearts::Instance->setLives(1);
    EXPECT_GT(largestHeart(), 1.15f) << "the heart beats within a second";
    EXPECT_GT(plate->color.r, 3 * std::max(plate->color.g, plate->color.b)) << "the plate is red";

    game::PlayerHearts::Instance->restoreLives();
    EXPECT_FLOAT_EQ(largestHeart(), 1);
    EXPECT_EQ(plate->color, normal);
}

} // namespace
} // namespace ob::scenes
