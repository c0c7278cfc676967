// Camera shake: an offset on top of the camera's own placement that follows magnitude and
// roughness, fades in and out, returns exactly to nothing, and never moves the transform.
#include "platform/controls/CameraShaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace ob {
namespace {

// The camera and its shaker share one object, placed away from the origin and turned, so that a
// shake written into the transform, or a reset of it, would show.
class CameraShakerTest : public ::testing::Test {
protected:
    CameraShakerTest() {
        world.load([this](Scene& s) {
            GameObject& object = s.createObject("Main Camera");
            object.setTag("MainCamera");
            object.transform().setPosition({3, 120, -40});
            object.transform().setEulerAngles({20, 90, 0});
            camera = &object.addComponent<Camera>();
            shaker = &object.addComponent<CameraShaker>();
        });
        world.frames(1);
    }

    // Offsets over `frames` frames at 60 per second.
    std::vector<Vector3> record(int frames) {
        // Entry i is read after i + 1 frames, so the first one is already 1/60 s into the shake.
        std::vector<Vector3> offsets;
        for (int i = 0; i < frames; ++i) {
            world.frames(1);
            offsets.push_back(camera->viewOffsetPosition());
        }
        return offsets;
    }
    static float largest(const std::vector<Vector3>& offsets) {
        float m = 0;
        for (const Vector3& o : offsets)
            m = std::max(m, glm::length(o));
        return m;
    }

    test::TestWorld world;
    // Both pointers belong to the loaded scene. A test that loads another must set them again, as
    // the scaling test does.
    Camera* camera = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, AHitShakesTheViewAndEndsExactlyAtRestWithTheTransformUntouched) {
    EXPECT_EQ(CameraShaker::Instance, shaker);
    const Vector3 position = camera->transform().position();
    const Quaternion rotation = camera->transform().rotation();

    shaker->shakeOnce(1, 2, 0.1f, 0.3f);
    std::vector<Vector3> during;
    for (int i = 0; i < 24; ++i) { // 0.4 s: the fade-in and fade-out together
        world.frames(1);
        during.push_back(camera->viewOffsetPosition());
        // The view moves; the camera's own placement does not.
        EXPECT_EQ(camera->transform().position(), position);
        EXPECT_EQ(camera->transform().rotation(), rotation);
    }
    EXPECT_GT(largest(during), 0.005f);
    // Each axis stays within 0.15 at magnitude 1, so the longest offset is the diagonal of that
    // cube: 0.15 x 1.732, about 0.26. The 1e-4 is for rounding.
    EXPECT_LE(largest(during), 0.15f * std::sqrt(3.f) + 1e-4f); // noise stays within its influence

    // Three frames beyond the 0.4 s keep rounding in the frame steps from deciding the result. The
    // offsets are then compared without a tolerance, as any remainder would leave the view
    // displaced.
    world.frames(3);
    EXPECT_EQ(shaker->activeShakes(), 0);
    EXPECT_EQ(camera->viewOffsetPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(camera->viewPosition(), position);
    EXPECT_EQ(camera->transform().position(), position);
    EXPECT_EQ(camera->transform().rotation(), rotation);
}

TEST_F(CameraShakerTest, TheOffsetRisesOverTheFadeInAndDiesOverTheFadeOut) {
    // Half a second up and half a second down make 60 frames with the peak near frame 30; the
    // other six show the rest afterwards.
    shaker->shakeOnce(1, 4, 0.5f, 0.5f);
    const std::vector<Vector3> offsets = record(66);
    // The strongest stretch is around the peak, not at the ends.
    float early = 0, peak = 0, late = 0;
    // Each stretch takes its largest offset, because noise may pass close to zero in a single
    // frame even at full strength. The three cover about 0.02 to 0.1 s, 0.42 to 0.6 s and 0.92 to
    // 1 s.
    for (int i = 0; i < 6; ++i)
        early = std::max(early, glm::length(offsets[static_cast<std::size_t>(i)]));
    for (int i = 24; i < 36; ++i)
        peak = std::max(peak, glm::length(offsets[static_cast<std::size_t>(i)]));
    for (int i = 54; i < 60; ++i)
        late = std::max(late, glm::length(offsets[static_cast<std::size_t>(i)]));
    EXPECT_GT(peak, 2 * early);
    EXPECT_GT(peak, 2 * late);
    EXPECT_EQ(offsets.back(), Vector3(0, 0, 0));
}

TEST_F(CameraShakerTest, TheOffsetScalesWithMagnitudeAndSpeedsUpWithRoughness) {
    // Each run in a fresh scene, so its first shake reads the same stretch of noise.
    auto run = [this](float magnitude, float roughness) {
        world.load([this](Scene& s) {
            GameObject& object = s.createObject("Main Camera");
            camera = &object.addComponent<Camera>();
            shaker = &object.addComponent<CameraShaker>();
        });
        world.frames(1);
        shaker->shakeOnce(magnitude, roughness, 0.2f, 0.8f);
        return record(60);
    };
    const std::vector<Vector3> base = run(1, 2);
    const std::vector<Vector3> doubled = run(2, 2);
    // Comparing frame by frame works only because both runs read the same noise at the same speed;
    // magnitude is all that differs.
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_NEAR(glm::length(doubled[i]), 2 * glm::length(base[i]), 1e-5f);

    // The length of the path the offset draws: at equal magnitude, faster noise covers more
    // distance in the same 60 frames.
    auto travel = [](const std::vector<Vector3>& offsets) {
        float sum = 0;
        for (std::size_t i = 1; i < offsets.size(); ++i)
            sum += glm::length(offsets[i] - offsets[i - 1]);
        return sum;
    };
    // Roughness is six times higher, but the test asks only for more than twice the path, since
    // distance between sampled frames need not grow in proportion.
    EXPECT_GT(travel(run(1, 12)), 2 * travel(run(1, 2)));
}

TEST_F(CameraShakerTest, ShakingLeavesTheGamesRandomSequenceAlone) {
    Random::seed(11);
    const float expected = Random::value();
    // The same seed again, so the next value must equal the one just drawn. If the shake or its
    // five frames took a number from the sequence, a later one would come out.
    Random::seed(11);
    shaker->shakeOnce(1, 2, 0.1f, 0.3f);
    world.frames(5);
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(CameraShakerTest, ShakesAddUpAndDisablingStopsThemAtOnce) {
    shaker->shakeOnce(1, 3, 0.1f, 2);
    shaker->shakeOnce(1, 3, 0.1f, 2);
    // Ten frames are about 0.17 s: past the 0.1 s fade-in and far from the end at 2.1 s, so both
    // shakes must still be running.
    world.frames(10);
    EXPECT_EQ(shaker->activeShakes(), 2);
    EXPECT_NE(camera->viewOffsetPosition(), Vector3(0, 0, 0));
    shaker->setEnabled(false);
    // No frame runs after disabling, so the shakes and the offset must be cleared by setEnabled
    // itself, not by a later update.
    EXPECT_EQ(shaker->activeShakes(), 0);
    EXPECT_EQ(camera->viewOffsetPosition(), Vector3(0, 0, 0));
}

} // namespace
} // namespace ob
