// Canvas scaling and anchoring: corner elements stay in their corners at any screen size, keep
// their offset from their anchor when the screen changes, and placements made by game code, in
// screen pixels or in local units, stay where they were put.
#include "UiWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ob {
namespace {

struct Resolution {
    int width, height;
    float scale; // expected screen pixels per reference pixel (1280x720 reference, match 0.5)
};

class CornerAnchorTest : public ::testing::TestWithParam<Resolution> {};

void expectRect(const Rect& r, float x, float y, float width, float height) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, width, 0.01f);
    EXPECT_NEAR(r.height, height, 0.01f);
}

TEST_P(CornerAnchorTest, CornerElementsStayInTheirCornersAtTheCanvasScale) {
    const Resolution res = GetParam();
    test::UiWorld ui(res.width, res.height);
    UiRect *bottomLeft = nullptr, *topRight = nullptr, *bottomRight = nullptr, *topCentre = nullptr;
    Canvas* canvas = nullptr;
    ui.load([&](Scene& s) {
        GameObject& c = test::makeCanvas(s);
        canvas = c.getComponent<Canvas>();
        auto make = [&](const char* name, Vector2 corner, Vector2 offset) {
            return test::makeElement(s, c, name, corner, corner, {200, 100}, offset).getComponent<UiRect>();
        };
        bottomLeft = make("joystick", {0, 0}, {40, 30});
        bottomRight = make("fire", {1, 0}, {-40, 30});
        topRight = make("settings", {1, 1}, {-40, -30});
        topCentre = make("score", {0.5f, 1}, {0, -30});
    });
    ui.frame();
    const float s = res.scale;
    const float w = static_cast<float>(res.width), h = static_cast<float>(res.height);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
    expectRect(bottomLeft->screenRect(), 40 * s, 30 * s, 200 * s, 100 * s);
    expectRect(bottomRight->screenRect(), w - 240 * s, 30 * s, 200 * s, 100 * s);
    expectRect(topRight->screenRect(), w - 240 * s, h - 130 * s, 200 * s, 100 * s);
    expectRect(topCentre->screenRect(), w / 2 - 100 * s, h - 130 * s, 200 * s, 100 * s);
}

// The log blend of width and height ratios: sqrt(w/1280 * h/720) at match 0.5.
INSTANTIATE_TEST_SUITE_P(Screens, CornerAnchorTest,
                         ::testing::Values(Resolution{1280, 720, 1}, Resolution{1920, 1080, 1.5f},
                                           Resolution{2400, 1080, std::sqrt(2400.f / 1280.f * 1080.f / 720.f)}),
                         [](const ::testing::TestParamInfo<Resolution>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

TEST(CanvasLayoutTest, MatchingWidthOrHeightFollowsThatSideAlone) {
    test::UiWorld ui(2400, 1080);
    Canvas* canvas = nullptr;
    ui.load([&](Scene& s) { canvas = test::makeCanvas(s).getComponent<Canvas>(); });
    canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->scaleFactor(), 2400.f / 1280.f, 1e-4f);
    canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);
    EXPECT_NEAR(canvas->size().y, 720, 1e-3f);
}

class ResizeTest : public ::testing::Test {
protected:
    ResizeTest() {
        ui.load([this](Scene& s) {
            canvas = &test::makeCanvas(s);
            corner = test::makeElement(s, *canvas, "corner", {1, 0}, {1, 0}, {100, 100}, {-20, 20}).getComponent<UiRect>();
            panel = test::makeElement(s, *canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 0})
                        .getComponent<UiRect>();
            stretched = test::makeElement(s, *canvas, "overlay", {0, 0}, {0, 0}, {0, 0}, {0, 0}).getComponent<UiRect>();
            stretched->stretch({10, 10}, {10, 10});
        });
        ui.frame();
    }

    test::UiWorld ui;
    GameObject* canvas = nullptr;
    UiRect* corner = nullptr;
    UiRect* panel = nullptr;
    UiRect* stretched = nullptr;
};

TEST_F(ResizeTest, OnAResizeEachElementKeepsItsOffsetFromItsAnchor) {
    // Game code moves the corner element by local position; that offset must survive the resize.
    Vector3 p = corner->transform().localPosition();
    corner->transform().setLocalPosition(p + Vector3(-50, 15, 0));
    ui.frame();
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-70, 35));

    Screen::setSize(2560, 1440); // scale 2, canvas still 1280x720 reference pixels
    ui.frame();
    expectRect(corner->screenRect(), 2560 - 2 * 170, 2 * 35, 200, 200);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-70, 35));

    Screen::setSize(1600, 720); // wider only: scale sqrt(1.25), the canvas grows in width
    ui.frame();
    const float s = std::sqrt(1.25f);
    expectRect(corner->screenRect(), 1600 - 170 * s, 35 * s, 100 * s, 100 * s);
    expectRect(stretched->screenRect(), 10 * s, 10 * s, 1600 - 20 * s, 720 - 20 * s);
}

TEST_F(ResizeTest, LocalPositionsSetByGameCodePersistAcrossFrames) {
    // A sliding panel moves itself by local position, a little every frame.
    for (int i = 1; i <= 10; ++i) {
        panel->transform().setLocalPosition({static_cast<float>(i) * 30, 0, 0});
        ui.frame();
        EXPECT_EQ(panel->transform().localPosition().x, static_cast<float>(i) * 30);
    }
    EXPECT_NEAR(panel->screenCenter().x, 640 + 300, 1e-3f);
}

TEST_F(ResizeTest, AWorldPositionIsThePivotInScreenPixels) {
    Screen::setSize(1920, 1080);
    ui.frame();
    // A health bar placed 90 pixels above an enemy's screen point lands exactly there.
    const Vector3 enemyOnScreen{812, 401, 0};
    panel->transform().setPosition(enemyOnScreen + Vector3(0, 90, 0));
    ui.frame();
    const Vector3 p = panel->transform().position();
    EXPECT_NEAR(p.x, 812, 1e-3f);
    EXPECT_NEAR(p.y, 491, 1e-3f);
    EXPECT_NEAR(panel->screenCenter().y, 491, 1e-3f);
    // Its size scales with the canvas.
    EXPECT_NEAR(panel->screenRect().width, 300 * 1.5f, 1e-3f);
}

TEST_F(ResizeTest, ChildrenAreAnchoredInTheirParentsRectangle) {
    UiRect* fill = nullptr;
    GameObject& child = ui.world.scene().createObject("fill", &panel->transform());
    fill = &child.addComponent<UiRect>();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0.5f, 1};
    fill->size = {0, 0};
    fill->setAnchoredPosition({0, 0});
    ui.frame();
    // The left half of the 300x200 panel centred on the screen.
    expectRect(fill->screenRect(), 640 - 150, 360 - 100, 150, 200);
    // Changing anchors later moves the element with them.
    fill->anchorMin = {0.5f, 0};
    fill->anchorMax = {1, 1};
    ui.frame();
    expectRect(fill->screenRect(), 640, 360 - 100, 150, 200);
}

} // namespace
} // namespace ob
