// The buttons of the real scenes drawn by the GL backend: a press shows at a glance, the face
// held down at least 3:1 in contrast against the same face let go, measured on the pixels. Without
// a display or an OpenGL 3.3 context these tests are skipped.
#include "app/EngineSystems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/menus/SceneNames.h"
#include "scenes/Scenes.h"
#include "support/DrawnWorldTest.h"
#include "support/GameWorld.h"
#include "support/GlTestContext.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ob::scenes {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// WCAG's relative luminance of an sRGB pixel.
float luminance(const test::Pixel& p) {
    auto linear = [](int channel) {
        const float c = static_cast<float>(channel) / 255.f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(p.r) + 0.7152f * linear(p.g) + 0.0722f * linear(p.b);
}

float contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct PressCase {
    std::string_view scene;
    std::string_view button;
    // A point of the face clear of its icon or label, as fractions of the button's rectangle.
    Vector2 facePoint;
};

class ButtonLookRenderingTest : public test::DrawnWorldTest<::testing::TestWithParam<PressCase>> {
protected:
    // The luminance around a screen point (a 5 x 5 median, so a stray star does not count).
    float luminanceAt(Vector2 point) {
        world.frames(1);
        EXPECT_TRUE(frame.read(*backend));
        std::vector<float> around;
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                around.push_back(luminance(frame.at(x + dx, y + dy)));
        std::nth_element(around.begin(), around.begin() + 12, around.end());
        return around[12];
    }

    test::FramePixels frame;
};

TEST_P(ButtonLookRenderingTest, APressedFaceIsAtLeastThreeToOneAgainstItsNormalLook) {
    const PressCase& c = GetParam();
    registerScenes();
    world.engine().loadSceneNow(c.scene);
    // Past the scene's opening fade, drawn from then on.
    world.advance(6);
    world.systems().render.setBackend(backend);
    const GameObject* object = world.scene().find(c.button);
    ASSERT_NE(object, nullptr) << c.button;
    const auto* rect = object->getComponent<UiRect>();
    const auto* press = object->getComponent<Button>();
    ASSERT_TRUE(rect && press);
    const Rect box = rect->screenRect();
    const Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
    const Vector2 face{box.x + box.width * c.facePoint.x, box.y + box.height * c.facePoint.y};

    const float normal = luminanceAt(face);
    Input::pressTouch(0, centre);
    const float pressed = luminanceAt(face);
    EXPECT_TRUE(press->isPressed());
    // Let go away from the button, so the press makes no click.
    Input::releaseTouch(0, {5, 5});
    world.frames(1);
    const float released = luminanceAt(face);

    RecordProperty("contrast", std::to_string(contrast(normal, pressed)));
    EXPECT_GE(contrast(normal, pressed), 3.f)
        << c.button << ": luminance " << normal << " let go, " << pressed << " held";
    EXPECT_NEAR(released, normal, 0.01f) << "let go, it looks as before";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ButtonLookRenderingTest,
                         ::testing::Values(PressCase{game::kMainMenuScene, "PlayButton", {0.8f, 0.5f}},
                                           PressCase{game::kMainMenuScene, "NextPlanet", {0.5f, 0.84f}},
                                           PressCase{game::kMainMenuScene, "SettingsButton", {0.5f, 0.84f}},
                                           PressCase{game::kGameScene, "StartButton", {0.5f, 0.86f}}),
                         [](const auto& param) {
                             std::string name(param.param.scene);
                             std::erase(name, ' ');
                             return name + std::string(param.param.button);
                         });

} // namespace
} // namespace ob::scenes
