// Full-screen tints stop drawing while clear and draw again as soon as game code tints them, in a
// small canvas and in the real "Game" scene (the opening fade, the damage tint).
#include "scenes/HideWhenClear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerController.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

// One image under a canvas starts with alpha 0, and the test then plays the part of game code: it
// writes only the colour and reads back whether the image is enabled.
TEST(HideWhenClearTest, FollowsTheAlphaGameCodeWrites) {
    test::TestWorld world;
    Image* tint = nullptr;
    world.load([&tint](Scene& s) {
        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& area = s.createObject("Tint", &canvas.transform());
        tint = &area.addComponent<Image>();
        tint->color = Color(1, 0, 0, 0);
        area.addComponent<HideWhenClear>();
    });
    // No frame has been asked for yet, so the image must already be off when load returns.
    EXPECT_FALSE(tint->enabled()) << "clear from the start: nothing to draw";
    struct Step {
        float alpha;
        bool drawn;
    };
    // Each step starts from the state the last one left, so the image is switched both ways twice.
    // The values put the limit between 0.001, which still counts as clear, and 0.01, which is
    // drawn.
    for (const Step step : {Step{0.3f, true}, Step{0.001f, false}, Step{0.01f, true}, Step{0, false}}) {
        tint->color.a = step.alpha;
        world.frames(1);
        EXPECT_EQ(tint->enabled(), step.drawn) << "alpha " << step.alpha;
    }
}

// A missing object and an object without an image both give null, so the callers' asserts cover
// both.
Image* imageNamed(Scene& scene, std::string_view name) {
    GameObject* object = scene.find(name);
    return object ? object->getComponent<Image>() : nullptr;
}

TEST(HideWhenClearTest, TheGameSceneDrawsItsTintsOnlyWhileTheyShow) {
    test::GameWorld world;
    Scene& scene = world.loadGame();
    Image* fade = imageNamed(scene, "FadeImage");
    Image* damage = imageNamed(scene, "LifeOverlay");
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(damage, nullptr);
    world.frames(2);
    EXPECT_TRUE(fade->enabled()) << "the opening black is drawn while it fades";
    EXPECT_FALSE(damage->enabled()) << "no damage yet";

    world.advance(6);
    EXPECT_FALSE(fade->enabled()) << "the fade is over";

    world.startGame();
    game::PlayerController::Instance->takeDamage(40);
    world.frames(2);
    EXPECT_TRUE(damage->enabled()) << "a hurt ship tints the screen red";
    // Being enabled would already follow from an alpha of 0.01; this asks for a tint strong enough
    // to see.
    EXPECT_GT(damage->color.a, 0.1f);
}

} // namespace
} // namespace ob::scenes
