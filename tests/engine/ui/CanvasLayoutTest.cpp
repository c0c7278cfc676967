// Canvas scaling and anchoring: corner elements stay in their corners at any screen size, keep
// their offset from their anchor when the screen changes, and placements made by game code, in
// screen pixels or in local units, stay where they were put; elements at the edges keep inside the
// screen's safe area while backdrops still cover all of it.
#include "UiWorld.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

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
                                           Resolution{2400, 1080,
                                                      std::sqrt(2400.f / 1280.f * 1080.f / 720.f)}),
                         [](const ::testing::TestParamInfo<Resolution>& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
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
            corner = test::makeElement(s, *canvas, "corner", {1, 0}, {1, 0}, {100, 100}, {-20, 20})
                         .getComponent<UiRect>();
            panel = test::makeElement(s, *canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 200}, {0, 0})
                        .getComponent<UiRect>();
            stretched = test::makeElement(s, *canvas, "overlay", {0, 0}, {0, 0}, {0, 0}, {0, 0})
                            .getComponent<UiRect>();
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

// A phone held in landscape: a notch on the left, rounded corners on the right, the home bar at the
// bottom, at a pixel ratio of 2 on a 2400x1080 screen.
class SafeAreaTest : public ::testing::Test {
protected:
    static constexpr float kDensity = 2;
    static constexpr Screen::Insets kInsets{44, 21, 30, 0}; // points: left, bottom, right, top

    SafeAreaTest() {
        Screen::setSize(2400, 1080, kDensity);
        ui.load([this](Scene& s) {
            canvas = &test::makeCanvas(s);
            auto make = [&](GameObject& parent, const char* name, Vector2 corner, Vector2 offset) {
                return test::makeElement(s, parent, name, corner, corner, {200, 100}, offset)
                    .getComponent<UiRect>();
            };
            joystick = make(*canvas, "joystick", {0, 0}, {40, 30});
            settings = make(*canvas, "settings", {1, 1}, {-40, -30});
            score = make(*canvas, "score", {0.5f, 1}, {0, -30});
            GameObject& card = test::makeElement(s, *canvas, "card", {0, 0}, {0, 0}, {0, 0}, {0, 0});
            backdrop = card.getComponent<UiRect>();
            backdrop->stretch();
            skip = make(card, "skip", {1, 1}, {-20, -20});
            GameObject& panel =
                test::makeElement(s, *canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0});
            inPanel = make(panel, "inPanel", {0, 0}, {10, 10});
        });
        ui.frame();
        scale = canvas->getComponent<Canvas>()->scaleFactor();
        before = {joystick->screenRect(), settings->screenRect(), score->screenRect(), skip->screenRect(),
                  inPanel->screenRect()};
    }

    test::UiWorld ui{2400, 1080};
    GameObject* canvas = nullptr;
    UiRect *joystick = nullptr, *settings = nullptr, *score = nullptr, *backdrop = nullptr, *skip = nullptr,
           *inPanel = nullptr;
    float scale = 1;
    std::array<Rect, 5> before{};
};

TEST_F(SafeAreaTest, ElementsAtTheEdgesMoveInsideTheInsetsAndBackdropsStillCoverTheScreen) {
    Screen::setSafeAreaInsets(kInsets);
    ui.frame();
    const float left = 44 * kDensity, bottom = 21 * kDensity, right = 30 * kDensity;
    expectRect(joystick->screenRect(), left + 40 * scale, bottom + 30 * scale, 200 * scale, 100 * scale);
    const Rect s = settings->screenRect();
    EXPECT_NEAR(s.x + s.width, 2400 - right - 40 * scale, 0.01f) << "kept off the rounded corner";
    EXPECT_NEAR(s.y + s.height, 1080 - 30 * scale, 0.01f) << "no inset at the top";
    EXPECT_NEAR(score->screenCenter().x, (left + 2400 - right) / 2, 0.01f) << "centred in the safe area";
    expectRect(backdrop->screenRect(), 0, 0, 2400, 1080);
    const Rect k = skip->screenRect();
    EXPECT_NEAR(k.x + k.width, 2400 - right - 20 * scale, 0.01f)
        << "a corner of a full-screen card moves in too";
    // A centred panel is centred in the safe area, its contents with it and no further.
    expectRect(inPanel->screenRect(), before[4].x + (left - right) / 2, before[4].y + bottom / 2,
               before[4].width, before[4].height);
}

TEST_F(SafeAreaTest, InsetsThatArriveLaterMoveEveryEdgeElementAndKeepOffsetsSetByGameCode) {
    // The game nudged the joystick by local position before the page reported its insets.
    joystick->transform().setLocalPosition(joystick->transform().localPosition() + Vector3(5, 7, 0));
    ui.frame();
    Screen::setSafeAreaInsets(kInsets);
    ui.frame();
    EXPECT_EQ(joystick->anchoredPosition(), Vector2(45, 37));
    EXPECT_NEAR(joystick->screenRect().x, 44 * kDensity + 45 * scale, 0.01f);
    // And back when they go (the phone turned the other way, say).
    Screen::setSafeAreaInsets({});
    ui.frame();
    EXPECT_NEAR(joystick->screenRect().x, 45 * scale, 0.01f);
    const std::array<Rect, 5> now{joystick->screenRect(), settings->screenRect(), score->screenRect(),
                                  skip->screenRect(), inPanel->screenRect()};
    for (std::size_t i = 1; i < now.size(); ++i)
        expectRect(now[i], before[i].x, before[i].y, before[i].width, before[i].height);
}

} // namespace
} // namespace ob
