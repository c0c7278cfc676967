// The interface drawn by the real GL backend offscreen (under Xvfb in CI): a half-filled gauge,
// a slider, the world layer under the interface, labels in French and Russian on a screen canvas,
// and a label placed in the 3D scene.
// Without a display or an OpenGL 3.3 context these tests are skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"
#include "support/GlTestContext.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ob {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

using test::Pixel;

class UiRenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::GlTestContext& context = test::GlTestContext::shared(kWidth, kHeight);
        if (!context.skipReason.empty()) GTEST_SKIP() << context.skipReason;
        ASSERT_TRUE(context.backend) << context.buildError;
        backend = context.backend.get();
        Screen::setSize(kWidth, kHeight);
        world.engine().addSystem(input);
        world.engine().addSystem(ui);
        world.engine().addSystem(renderer);
        renderer.setBackend(backend);
    }
    void TearDown() override { Screen::setSize(1280, 720); }

    // A black 3D background and a canvas whose reference pixels are the screen's.
    GameObject& scene(Scene& s) {
        GameObject& cameraObject = s.createObject("camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -5});
        cameraObject.addComponent<Camera>().clearColor = Color::black();
        GameObject& canvas = s.createObject("canvas");
        canvas.addComponent<Canvas>().referenceResolution = {kWidth, kHeight};
        return canvas;
    }
    static GameObject& element(Scene& s, GameObject& parent, Vector2 anchor, Vector2 size, Vector2 offset) {
        GameObject& o = s.createObject("element", &parent.transform());
        o.addComponent<UiRect>().setAnchors(anchor, {0, 0}, size, offset);
        return o;
    }

    void drawFrame() {
        world.frames(1);
        ASSERT_TRUE(frame.read(*backend));
        ASSERT_EQ(frame.width, kWidth);
        ASSERT_EQ(frame.height, kHeight);
    }
    Pixel at(int x, int y) const { return frame.at(x, y); }
    // Pixels in a screen rectangle brighter than the black background.
    int litPixels(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = at(x, y);
                lit += p.r + p.g + p.b > 60;
            }
        return lit;
    }

    InputSystem input;
    UiSystem ui;
    RenderSystem renderer;
    test::TestWorld world;
    gl::GlBackend* backend = nullptr;
    test::FramePixels frame;
};

TEST_F(UiRenderingTest, AHalfFilledImageShowsItsFilledHalfOnly) {
    world.load([&](Scene& s) {
        GameObject& canvas = scene(s);
        Image& gauge = element(s, canvas, {0, 0}, {200, 60}, {40, 40}).addComponent<Image>();
        gauge.color = Color(1, 0.2f, 0.1f, 1);
        gauge.fillMethod = Image::Horizontal;
        gauge.fillAmount = 0.5f;
    });
    drawFrame();
    // The gauge spans x 40..240; its filled half is 40..140.
    const Pixel filled = at(90, 70), empty = at(190, 70);
    EXPECT_GT(filled.r, 200) << filled;
    EXPECT_LT(filled.g, 90) << filled;
    EXPECT_EQ(empty, at(400, 200)) << "the empty half shows the background";
    EXPECT_NE(filled, empty);
}

TEST_F(UiRenderingTest, ASliderShowsItsValueAsItsFill) {
    Slider* slider = nullptr;
    world.load([&](Scene& s) {
        GameObject& canvas = scene(s);
        GameObject& bar = element(s, canvas, {0, 1}, {300, 30}, {20, -90});
        bar.addComponent<Image>().color = Color(0.3f, 0.3f, 0.3f, 1);
        GameObject& fill = s.createObject("fill", &bar.transform());
        fill.addComponent<UiRect>().stretch();
        fill.addComponent<Image>().color = Color(0.1f, 0.9f, 0.2f, 1);
        slider = &bar.addComponent<Slider>();
        slider->fillRect = fill.getComponent<UiRect>();
        slider->setValue(0.3f);
    });
    drawFrame();
    // The bar spans x 20..320 and y 180..210; 30 % of it is filled.
    const int y = 195;
    EXPECT_GT(at(60, y).g, 180) << at(60, y); // inside the fill
    EXPECT_LT(at(60, y).r, 80) << at(60, y);
    const Pixel rest = at(200, y); // past it: the bar's own grey
    EXPECT_NEAR(rest.r, rest.g, 8) << rest;
    EXPECT_GT(rest.r, 40) << rest;

    slider->setValue(0.8f);
    drawFrame();
    EXPECT_GT(at(200, y).g, 180) << at(200, y);
    EXPECT_NEAR(at(300, y).r, at(300, y).g, 8) << at(300, y);
}

// Once fixed: bars and labels that follow things in the scene, made after the interface, covered it.
TEST_F(UiRenderingTest, TheWorldLayerStaysUnderTheInterfaceOfEveryCanvas) {
    world.load([&](Scene& s) {
        GameObject& canvas = scene(s);
        Image& panel = element(s, canvas, {0, 0}, {200, 100}, {40, 40}).addComponent<Image>();
        panel.color = Color(0.2f, 0.3f, 0.9f, 1);
        GameObject& marker = element(s, canvas, {0, 0}, {100, 20}, {190, 80});
        marker.getComponent<UiRect>()->layer = UiLayer::World;
        marker.addComponent<Image>().color = Color(1, 0.1f, 0.1f, 1);
    });
    drawFrame();
    // The marker spans x 190..290 at y 80..100; the panel ends at x 240.
    const Pixel covered = at(215, 90), shown = at(265, 90);
    EXPECT_GT(covered.b, 200) << covered << ": the panel is drawn over the marker";
    EXPECT_LT(covered.r, 80) << covered;
    EXPECT_GT(shown.r, 200) << shown << ": beside the panel the marker shows";
}

TEST_F(UiRenderingTest, FrenchAndRussianLabelsAreDrawn) {
    if (!FontAtlas::shared().loaded()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
    world.load([&](Scene& s) {
        GameObject& canvas = scene(s);
        Text& french =
            element(s, canvas, {0, 1}, {440, 60}, {20, -80}).addComponent<Text>("Le progrès de la planète");
        french.fontSize = 32;
        Text& russian =
            element(s, canvas, {0, 1}, {440, 60}, {20, -170}).addComponent<Text>("Прогресс планеты");
        russian.fontSize = 32;
        russian.color = Color(0.3f, 0.8f, 1, 1);
    });
    drawFrame();
    // Each label's box (x 20..460; y 190..250 and 100..160) holds a good share of lit pixels,
    // and nothing is drawn outside them.
    const int french = litPixels(20, 190, 460, 250);
    const int russian = litPixels(20, 100, 460, 160);
    EXPECT_GT(french, 1200);
    EXPECT_GT(russian, 1000);
    EXPECT_LT(french, 440 * 60 / 2); // letters, not a filled box
    EXPECT_EQ(litPixels(0, 0, kWidth, 90), 0);
    // The Russian label keeps its own colour: bluish.
    int blue = 0;
    for (int yy = 100; yy < 160; ++yy)
        for (int xx = 20; xx < 460; ++xx)
            blue += at(xx, yy).b > at(xx, yy).r + 60;
    EXPECT_GT(blue, 500);
}

TEST_F(UiRenderingTest, ALabelPlacedInTheSceneFacesTheCamera) {
    if (!FontAtlas::shared().loaded()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
    world.load([&](Scene& s) {
        scene(s);
        GameObject& label = s.createObject("label");
        label.transform().setPosition({0, 0, 0});
        WorldText& text = label.addComponent<WorldText>("ПЛАНЕТА");
        text.size = 1;
    });
    drawFrame();
    // Five units in front of the camera, one unit tall letters fill the middle of the view.
    const int lit = litPixels(kWidth / 2 - 150, kHeight / 2 - 40, kWidth / 2 + 150, kHeight / 2 + 40);
    EXPECT_GT(lit, 1500);
    EXPECT_EQ(litPixels(0, 0, kWidth, 40), 0);
}

} // namespace
} // namespace ob
