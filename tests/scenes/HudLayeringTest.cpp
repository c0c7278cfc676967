// What the Game scene's fade covers: the play field's controls fade in with the scene, while the
// start screen, the information panels and the settings stay readable over it (the first panel
// slows time to a tenth while the opening black is still clearing).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

// A canvas draws its children in order, so a later sibling is drawn on top of an earlier one.
int drawIndex(const GameObject& fade, const char* name) {
    const Transform* object = fade.transform().parent()->find(name);
    return object ? object->siblingIndex() : -1;
}

TEST(HudLayeringTest, FadeCoversTheControlsButNotTheStartScreenThePanelsOrTheSettings) {
    test::GameWorld world;
    Scene& scene = world.loadGame();
    const GameObject* fade = scene.findWithTag("overlayImage");
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->transform().parent(), nullptr);
    const int at = fade->transform().siblingIndex();
    for (const char* under : {"GameOver", "Joystick", "FireButton", "LaserButton", "PlayerHearths"}) {
        const int index = drawIndex(*fade, under);
        ASSERT_GE(index, 0) << under;
        EXPECT_LT(index, at) << under << " should fade in with the scene";
    }
    // "Tap to start" is read while the opening black clears.
    EXPECT_GT(drawIndex(*fade, "StartButton"), at) << "the start screen would be read through the fade";
    const int panels = drawIndex(*fade, "ObjectsInformation");
    EXPECT_GT(panels, at) << "an information panel would be read through the fade";
    // The settings have a canvas of their own, drawn after the interface's.
    const GameObject* settings = scene.find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    const Transform* root = &settings->transform();
    while (root->parent())
        root = root->parent();
    const auto* own = root->gameObject().getComponent<Canvas>();
    const auto* hud = fade->transform().parent()->gameObject().getComponent<Canvas>();
    ASSERT_TRUE(own && hud);
    EXPECT_GT(own->sortOrder, hud->sortOrder)
        << "the settings panel would be hidden under an information panel";
}

} // namespace
} // namespace ob::scenes
