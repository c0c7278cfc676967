// The world-frame conventions and the random source's ranges.
#include "engine/core/Math.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace ob {
namespace {

// Checks the maths helpers, transform hierarchy and random source against results worked out by
// hand. Vector results go through this component-wise comparison, while rotations are compared by
// the angle between them. The transform tests build a small scene, since parents and siblings
// exist only between objects. The random source is shared state, so its test seeds it before
// drawing.
void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, RotationConventions) {
    expectNear(math::euler(0, 90, 0) * math::kForward, {1, 0, 0});
    // Four equal components are a turn of 120 degrees about (1, 1, 1), which carries z to x.
    expectNear(math::quaternion(0.5f, 0.5f, 0.5f, 0.5f) * math::kForward, {1, 0, 0});
    expectNear(math::euler(-90, 0, 0) * math::kForward, {0, 1, 0});
    // z first, then x, then y.
    const Quaternion combined = math::euler(30, 40, 50);
    const Quaternion manual = math::euler(0, 40, 0) * math::euler(30, 0, 0) * math::euler(0, 0, 50);
    // A quaternion and its negation are the same rotation, so the angle between them is checked,
    // not their components.
    EXPECT_NEAR(math::angle(combined, manual), 0, 0.1);
    expectNear(math::eulerAngles(combined), {30, 40, 50}, 1e-3f);
}

TEST(MathTest, LookRotationAndInterpolation) {
    expectNear(math::lookRotation({1, 0, 0}) * math::kForward, {1, 0, 0});
    // The input has length 2 and points along the vertical, so it need be neither normalised nor
    // tilted.
    expectNear(math::lookRotation({0, -2, 0}) * math::kForward, {0, -1, 0});
    // A zero direction gives no rotation instead of NaN.
    EXPECT_NEAR(math::angle(math::lookRotation({0, 0, 0}), math::identity()), 0, 0.1);
    const Quaternion a = math::identity(), b = math::euler(0, 90, 0);
    // The factor is clamped to 1; unclamped, 2 would turn to 180 degrees.
    EXPECT_NEAR(math::angle(math::slerp(a, b, 2.f), b), 0, 0.1);
    EXPECT_NEAR(math::angle(math::slerp(a, b, 0.5f), math::euler(0, 45, 0)), 0, 0.1);
    EXPECT_FLOAT_EQ(math::lerp(0.f, 10.f, 1.5f), 10.f);
    EXPECT_FLOAT_EQ(math::lerp(0.f, 10.f, -1.f), 0.f);
}

TEST(MathTest, HsvToRgb) {
    const Color red = math::hsvToRgb(0, 1, 1);
    EXPECT_FLOAT_EQ(red.r, 1);
    EXPECT_FLOAT_EQ(red.g, 0);
    // Hue runs from 0 to 1, so 0.5 is halfway round the wheel.
    const Color cyan = math::hsvToRgb(0.5f, 1, 1);
    EXPECT_FLOAT_EQ(cyan.r, 0);
    EXPECT_FLOAT_EQ(cyan.g, 1);
    EXPECT_FLOAT_EQ(cyan.b, 1);
    const Color grey = math::hsvToRgb(0.3f, 0, 0.6f);
    EXPECT_FLOAT_EQ(grey.r, 0.6f);
    EXPECT_FLOAT_EQ(grey.b, 0.6f);
}

TEST(MathTest, TransformsComposeThroughParents) {
    Scene scene("t");
    GameObject& parent = scene.createObject("p");
    GameObject& child = scene.createObject("c", &parent.transform());
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(math::euler(0, 90, 0));
    child.transform().setLocalPosition({0, 0, 2});
    // The parent's turn takes (0, 0, 2) to (2, 0, 0), and its position adds 10.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    child.transform().setPosition({10, 5, 0});
    expectNear(child.transform().localPosition(), {0, 5, 0});
    // Detaching keeps the world pose: 90 degrees of turn remain, and 90 more below make forward
    // -z.
    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {10, 5, 0});
    child.transform().rotate({0, 90, 0});
    expectNear(child.transform().forward(), {0, 0, -1});
}

TEST(MathTest, SiblingOrder) {
    Scene scene("t");
    GameObject& canvas = scene.createObject("canvas");
    scene.createObject("a", &canvas.transform());
    GameObject& b = scene.createObject("b", &canvas.transform());
    b.transform().setAsFirstSibling();
    EXPECT_EQ(canvas.transform().child(0).gameObject().name(), "b");
    EXPECT_EQ(b.transform().siblingIndex(), 0);
}

TEST(RandomTest, RangesAndRounding) {
    Random::seed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 200000; ++i) {
        const int n = Random::range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        const float f = Random::value();
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
        // The upper bound of an integer range is excluded, so these draws must give both 0 and 1.
        sawMin |= Random::range(0, 2) == 0;
        sawMax |= Random::range(0, 2) == 1;
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Random::range(5, 5), 5);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(Random::roundToInt(2.5f), 2);
    EXPECT_EQ(Random::roundToInt(3.5f), 4);
    EXPECT_EQ(Random::roundToInt(-0.5f), 0);
    EXPECT_EQ(Random::roundToInt(1.4f), 1);

    Random::seed(42);
    const float first = Random::range(-5.f, 5.f);
    Random::seed(42);
    EXPECT_EQ(Random::range(-5.f, 5.f), first);
}

} // namespace
} // namespace ob
