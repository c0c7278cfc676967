// Camera conversions between world, viewport and screen points, the main camera, the view offset.
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

// Checks the camera's conversions against each other and against hand-placed points. Parameterised
// tests set a screen size, build one turned camera and send points from camera space to the world,
// then to pixels, and back. The remaining tests use a plain fixture to follow which camera is the
// main one as cameras are disabled, retagged or destroyed, and how a view offset shifts the
// picture. Screen size and the list of cameras are shared by the whole program, so the size is put
// back after use.
struct ScreenSize {
    int width, height;
};

// GoogleTest finds this by argument lookup and prints a parameter as, for example, 1280x720
// instead of raw bytes.
void PrintTo(const ScreenSize& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
}

// Sets the global screen size for its lifetime and puts 1280 by 720 back, also when a test stops
// early on a failed assertion.
class ScreenGuard {
public:
    ScreenGuard(int w, int h) { Screen::setSize(w, h); }
    ~ScreenGuard() { Screen::setSize(1280, 720); }
};

class CameraAtScreenSize : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        world.load([this](Scene& s) {
            GameObject& o = s.createObject("camera");
            o.setTag("MainCamera");
            o.transform().setPosition({1, 2, -3});
            // Off the origin and turned about two axes, so a swapped order of rotation and
            // translation would show.
            o.transform().setEulerAngles({10, 30, 0});
            camera = &o.addComponent<Camera>();
        });
    }
    // Declared before the world: the size is set before the camera exists and put back after the
    // world is gone.
    ScreenGuard screenSize{GetParam().width, GetParam().height};
    test::TestWorld world;
    Camera* camera = nullptr;
};

// Points in front of the camera, near and far, centred and at the edges of the view.
const std::vector<Vector3> kPointsInCameraSpace{
    {0, 0, 5}, {3, -2, 10}, {-4, 2.5f, 7}, {0.2f, 0.1f, 0.5f}, {40, 20, 90}, {-1, -1, 2500}, {2, 1, 1}};

TEST_P(CameraAtScreenSize, ScreenPointsAndRaysInvertWorldToScreen) {
    for (const Vector3& local : kPointsInCameraSpace) {
        // Going from camera space to the world makes local.z the expected depth of the point.
        const Vector3 point = camera->viewPosition() + camera->viewRotation() * local;
        const Vector3 pixel = camera->worldToScreenPoint(point);
        EXPECT_NEAR(pixel.z, local.z, 1e-3f * local.z);

        const Vector3 back = camera->screenToWorldPoint(pixel);
        // The error allowed grows with depth, since rounding does: about 0.0006 at depth 5 and
        // 0.25 at 2500.
        EXPECT_LT(math::distance(back, point), 1e-4f * local.z + 1e-4f)
            << "point " << local.x << "," << local.y;

        const Ray ray = camera->screenPointToRay({pixel.x, pixel.y});
        EXPECT_NEAR(math::length(ray.direction), 1, 1e-5f);
        // With a direction of unit length this product is the distance along the ray to the point
        // nearest the target; that point must be the target itself.
        const float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_GT(along, 0);
        EXPECT_LT(math::distance(ray.at(along), point), 1e-4f * local.z + 1e-4f);
        // The distance is measured along the view axis, not along the ray, so it holds for pixels
        // at the edge too.
        EXPECT_NEAR(glm::dot(ray.origin - camera->viewPosition(), camera->viewRotation() * math::kForward),
                    camera->nearClip, 1e-4f)
            << "rays start on the near plane";

        // A pixel unprojected at any other depth, here 12, must still land on the same pixel.
        const Vector3 again = camera->worldToScreenPoint(camera->screenToWorldPoint({pixel.x, pixel.y, 12}));
        EXPECT_NEAR(again.x, pixel.x, 1e-2f);
        EXPECT_NEAR(again.y, pixel.y, 1e-2f);
    }
}

TEST_P(CameraAtScreenSize, ProjectionMatrixAgreesWithViewportPoints) {
    const Matrix4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
    for (const Vector3& local : kPointsInCameraSpace) {
        const Vector3 point = camera->viewPosition() + camera->viewRotation() * local;
        const Vector4 clip = viewProjection * Vector4(point, 1);
        // For a perspective projection the clip w is the distance ahead of the camera.
        EXPECT_NEAR(clip.w, local.z, 1e-3f * local.z);
        const Vector3 viewport = camera->worldToViewportPoint(point);
        // After division by w the range -1 to 1 maps to 0 to 1, so the middle, 0, becomes 0.5.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
        const float depth = clip.z / clip.w;
        // OpenGL's depth range is -1 to 1. The slack is for rounding; the nearest point at 0.5 and
        // the farthest at 2500 both have to lie between the clip planes.
        EXPECT_GE(depth, -1.0001f);
        EXPECT_LE(depth, 1.0001f);
    }
}

TEST_P(CameraAtScreenSize, AheadIsTheCentreWithPositiveDepthAndBehindIsNegative) {
    const Vector3 forward = camera->transform().forward();
    const Vector3 ahead = camera->worldToScreenPoint(camera->transform().position() + forward * 20.f);
    EXPECT_NEAR(ahead.x, GetParam().width / 2.f, 1e-3f);
    EXPECT_NEAR(ahead.y, GetParam().height / 2.f, 1e-3f);
    EXPECT_NEAR(ahead.z, 20, 1e-4f);

    // The sign of z is what tells a caller that a point is behind the camera.
    const Vector3 behind = camera->worldToViewportPoint(camera->transform().position() - forward * 7.f);
    EXPECT_NEAR(behind.z, -7, 1e-4f);

    // Left-handed: +x of the camera is to the right of the pixel, +y is up.
    const Vector3 rightAndUp =
        camera->worldToScreenPoint(camera->transform().position() + forward * 10.f +
                                   camera->transform().right() + camera->transform().up() * 2.f);
    EXPECT_GT(rightAndUp.x, GetParam().width / 2.f);
    EXPECT_GT(rightAndUp.y, GetParam().height / 2.f);
}

TEST_P(CameraAtScreenSize, ViewportRectangleShiftsScreenPoints) {
    // Position and size are fractions of the screen: at 1280 by 720 the rectangle starts at x =
    // 640 and is 360 high.
    camera->viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    const Rect rect = camera->pixelRect();
    EXPECT_FLOAT_EQ(rect.x, GetParam().width * 0.5f);
    EXPECT_FLOAT_EQ(rect.height, GetParam().height * 0.5f);
    // Width and height are both halved, so the ratio stays that of the screen.
    EXPECT_FLOAT_EQ(camera->aspect(),
                    static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height));
    const Vector3 centre =
        camera->worldToScreenPoint(camera->transform().position() + camera->transform().forward());
    // The middle of the rectangle is 0.5 + 0.5 / 2 = 0.75 across and 0.25 + 0.5 / 2 = 0.5 up.
    EXPECT_NEAR(centre.x, GetParam().width * 0.75f, 1e-3f);
    EXPECT_NEAR(centre.y, GetParam().height * 0.5f, 1e-3f);
    const Vector3 point{4, -1, 9};
    EXPECT_LT(math::distance(camera->screenToWorldPoint(camera->worldToScreenPoint(point)), point), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktopScreens, CameraAtScreenSize,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2400, 1080}));

class CameraTest : public ::testing::Test {
protected:
    Camera& addCamera(Scene& s, const char* name, const char* tag) {
        GameObject& o = s.createObject(name);
        o.setTag(tag);
        return o.addComponent<Camera>();
    }
    test::TestWorld world;
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    Camera *plain = nullptr, *first = nullptr, *second = nullptr;
    world.load([&](Scene& s) {
        plain = &addCamera(s, "plain", "Untagged");
        first = &addCamera(s, "first", "MainCamera");
        second = &addCamera(s, "second", "MainCamera");
    });
    // Two cameras qualify; the one created first wins.
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The tag is looked at when the main camera is asked for, so a camera tagged after its
    // creation counts.
    plain->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), plain);
    // No frame runs between the destroy and the check, so the camera must drop out at once and not
    // at a later clean-up.
    plain->gameObject().destroy();
    EXPECT_EQ(Camera::main(), nullptr) << "a camera being removed is no longer the main one";
    first->setEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, NoCameraOutlivesItsScene) {
    world.load([&](Scene& s) { addCamera(s, "main", "MainCamera"); });
    ASSERT_NE(Camera::main(), nullptr);
    // Loading an empty scene must take the old scene's camera out of the list as well.
    world.load([](Scene&) {}, "Other");
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, ViewOffsetMovesTheViewButNotTheTransform) {
    Camera* camera = nullptr;
    world.load([&](Scene& s) {
        camera = &addCamera(s, "main", "MainCamera");
        camera->transform().setPosition({0, 1, 0});
        camera->transform().setEulerAngles({0, 90, 0}); // looking along +x
    });
    const Vector3 target{10, 1, 0};
    const Vector3 before = camera->worldToScreenPoint(target);
    const Quaternion placed = camera->transform().rotation();

    // The first vector moves the view, the second turns it by Euler angles in degrees.
    camera->setViewOffset({0, 0.5f, 2}, {0, 0, 0});
    EXPECT_EQ(camera->transform().position(), Vector3(0, 1, 0));
    // The offset is in the camera's axes: 2 forward is 2 along world +x.
    EXPECT_LT(math::distance(camera->viewPosition(), Vector3(2, 1.5f, 0)), 1e-5f);
    const Vector3 shifted = camera->worldToScreenPoint(target);
    // The target was 10 ahead; 2 forward leaves 8.
    EXPECT_NEAR(shifted.z, 8, 1e-4f);
    EXPECT_LT(shifted.y, before.y) << "raising the view lowers what it sees";

    // A new offset replaces the last one, so the earlier shift is gone and only the turn remains.
    camera->setViewOffset({0, 0, 0}, {0, 5, 0});
    EXPECT_EQ(camera->transform().rotation(), placed);
    EXPECT_LT(camera->worldToScreenPoint(target).x, before.x) << "turning right moves the target left";

    // Zero offsets must bring the first picture back, which would fail if offsets piled up.
    camera->setViewOffset({0, 0, 0}, {0, 0, 0});
    const Vector3 restored = camera->worldToScreenPoint(target);
    EXPECT_NEAR(restored.x, before.x, 1e-3f);
    EXPECT_NEAR(restored.y, before.y, 1e-3f);
}

} // namespace
} // namespace ob
