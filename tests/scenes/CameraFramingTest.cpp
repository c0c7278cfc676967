// The game camera's framing on screens of every shape: the looked-at point sits where the scene
// asks, the reach to the right edge stays put until the vertical limits take over, and away from
// its home the view centres again.
#include "scenes/CameraFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob::scenes {
namespace {

const Vector3 kHome{-30, 160, -60};
const Vector3 kTarget{-28, 114, 0};

class ScreenGuard {
public:
    ScreenGuard(int w, int h) { Screen::setSize(w, h); }
    ~ScreenGuard() { Screen::setSize(1280, 720); }
};

struct Framed {
    test::TestWorld world;
    Camera* camera = nullptr;
    CameraFraming* framing = nullptr;

    Framed() {
        world.load([this](Scene& s) {
            GameObject& o = s.createObject("Main Camera");
            o.setTag("MainCamera");
            o.transform().setPosition(kHome);
            o.transform().lookAt(kTarget);
            camera = &o.addComponent<Camera>();
            framing = &o.addComponent<CameraFraming>();
            framing->focus = {0.3f, 0.55f};
            framing->fieldOfView = 46;
            framing->minimumFieldOfView = 30;
            framing->maximumFieldOfView = 70;
        });
        world.frames(1);
    }

    // Where the looked-at point lands, as fractions of the screen.
    Vector2 targetOnScreen() const {
        const Vector3 pixel = camera->worldToScreenPoint(kTarget);
        return {pixel.x / static_cast<float>(Screen::width()),
                pixel.y / static_cast<float>(Screen::height())};
    }
    // Degrees between the view direction and the ray through the right edge at the focus height.
    float reachToRightEdge() const {
        const Ray edge = camera->screenPointToRay(
            {static_cast<float>(Screen::width()), 0.55f * static_cast<float>(Screen::height())});
        const Vector3 forward = camera->viewRotation() * math::kForward;
        const Vector3 up = camera->viewRotation() * math::kUp;
        const Vector3 flat = math::normalized(edge.direction - up * glm::dot(edge.direction, up));
        return std::acos(std::clamp(glm::dot(flat, forward), -1.f, 1.f)) * math::kRadToDeg;
    }
};

struct Shape {
    int width, height;
    bool clamped; // too wide to keep the reach within the limits
};

void PrintTo(const Shape& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

class CameraFramingShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(CameraFramingShapes, PutsTheTargetAtTheFocusAndKeepsTheReachToTheRightEdge) {
    float reference = 0;
    {
        const ScreenGuard size(1280, 720);
        reference = Framed().reachToRightEdge();
    }
    const ScreenGuard size(GetParam().width, GetParam().height);
    Framed framed;
    const Vector2 at = framed.targetOnScreen();
    EXPECT_NEAR(at.x, 0.3f, 2e-3f);
    EXPECT_NEAR(at.y, 0.55f, 2e-3f);
    if (GetParam().clamped) {
        EXPECT_FLOAT_EQ(framed.camera->fieldOfView, 30);
        EXPECT_GT(framed.reachToRightEdge(), reference) << "a very wide screen shows more, not a sliver";
    } else {
        EXPECT_NEAR(framed.reachToRightEdge(), reference, 0.05f);
        EXPECT_GT(framed.camera->fieldOfView, 30);
        EXPECT_LT(framed.camera->fieldOfView, 70);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFramingShapes,
                         ::testing::Values(Shape{1280, 720, false}, Shape{2400, 1080, false},
                                           Shape{1024, 768, false}, Shape{1920, 1200, false},
                                           Shape{3600, 900, true}));

TEST(CameraFramingTest, CentresTheViewAwayFromHome) {
    Framed framed;
    framed.camera->transform().setPosition(kHome + Vector3(0, 0, -framed.framing->centreAtDistance));
    framed.camera->transform().lookAt(kTarget);
    framed.world.frames(1);
    const Vector2 at = framed.targetOnScreen();
    EXPECT_NEAR(at.x, 0.5f, 2e-3f);
    EXPECT_NEAR(at.y, 0.5f, 2e-3f);

    framed.camera->transform().setPosition(kHome);
    framed.camera->transform().lookAt(kTarget);
    framed.world.frames(1);
    EXPECT_NEAR(framed.targetOnScreen().x, 0.3f, 2e-3f) << "back home, the ship's place again";
}

} // namespace
} // namespace ob::scenes
