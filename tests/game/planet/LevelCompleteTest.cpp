// The level-complete object: its copy turns the fade overlay on and starts the closing fade.
#include "game/planet/LevelComplete.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/panels/ImageOverlay.h"
#include "scenes/PlanetTemplates.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::game {
namespace {

TEST(LevelCompleteTest, ACopyEnablesTheOverlaysClosingFade) {
    test::GameWorld world;
    scenes::registerPlanetTemplates();
    ImageOverlay* overlay = nullptr;
    world.load([&](Scene& s) {
        GameObject& fade = s.createObject("FadeImage");
        fade.setTag("overlayImage");
        fade.addComponent<Image>();
        overlay = &fade.addComponent<ImageOverlay>();
    });
    // After the opening fade (five seconds): the overlay is clear and switched off.
    world.advance(5.5f);
    ASSERT_FALSE(overlay->enabled());
    world.frames(5);

    const Template* source = Resources::loadTemplate("LevelComplete");
    ASSERT_NE(source, nullptr);
    GameObject& copy = world.scene().instantiate(*source, Vector3{0, 0, 0}, math::identity());
    world.frames(1);
    auto* complete = copy.getComponent<LevelComplete>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->imageOverlay(), overlay);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(overlay->fadeIn());
    const float start = overlay->opacity();
    world.advance(2);
    EXPECT_GT(overlay->opacity(), start) << "the screen whitens";
    EXPECT_EQ(overlay->image()->color.r, overlay->opacity());
}

} // namespace
} // namespace ob::game
