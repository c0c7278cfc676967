// The automatic render scale fed with the frame times of made-up devices: a frame takes the time
// its graphics need for the scene's share of pixels, is shown at the next refresh of a display that
// refreshes at the aimed rate, and the game sees its own (processor) work apart.
#include "engine/render/RenderScaleController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace ob {
namespace {

constexpr float kAim = 1.f / 60.f;

struct Device {
    float fixedGraphics = 0.002f; // seconds of graphics work that do not depend on pixels
    float fullSceneGraphics = 0; // seconds the scene takes with every pixel
    float work = 0.003f; // the game's own work per frame
    // The graphics time of a frame of this scale.
    float graphics(float scale) const { return fixedGraphics + fullSceneGraphics * scale * scale; }
    // Shown at the first refresh after both are done.
    float interval(float scale) const {
        const float busy = std::max(graphics(scale), work);
        return std::ceil(busy / kAim - 1e-4f) * kAim;
    }
};

// Runs `seconds` of frames; `device` may change with the time. Returns the scale of each frame.
std::vector<float> run(RenderScaleController& controller, float seconds,
                       const std::function<Device(float)>& device) {
    std::vector<float> scales;
    for (float time = 0; time < seconds;) {
        const Device now = device(time);
        const float interval = now.interval(controller.scale());
        scales.push_back(controller.scale());
        controller.recordFrame(interval, now.work, kAim);
        time += interval;
    }
    return scales;
}

int changes(const std::vector<float>& scales, std::size_t from = 0) {
    int count = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < scales.size(); ++i)
        if (scales[i] != scales[i - 1]) ++count;
    return count;
}

struct SettlingCase {
    const char* name;
    Device device;
    float settledScale; // the largest step whose frames hold the aim, or every pixel when none helps
    bool holdsAim;
    bool atLowest; // and no lower step is worth taking
};

void PrintTo(const SettlingCase& c, std::ostream* out) {
    *out << c.name;
}

class RenderScaleSettling : public ::testing::TestWithParam<SettlingCase> {};

TEST_P(RenderScaleSettling, SettlesAtTheLargestScaleThatHoldsTheAimAndStaysThere) {
    const SettlingCase& c = GetParam();
    RenderScaleController controller;
    const std::vector<float> scales = run(controller, 120, [&](float) { return c.device; });
    EXPECT_FLOAT_EQ(controller.scale(), c.settledScale);
    EXPECT_EQ(controller.atLowest(), c.atLowest);
    if (c.holdsAim) {
        EXPECT_LE(c.device.interval(controller.scale()), kAim + 1e-6f) << "the settled scale holds the aim";
    }
    // The last minute (3600 frames at the aim) has not a single change.
    EXPECT_EQ(changes(scales, scales.size() - 3600), 0);
    EXPECT_LE(changes(scales), 2 + 2 * RenderScaleController::kGiveUpAfter)
        << "a few steps and probes, no more";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, RenderScaleSettling,
    ::testing::Values(
        // Fills every pixel well within the aim: nothing changes.
        SettlingCase{"FastDevice", Device{0.002f, 0.008f, 0.003f}, 1.f, true, false},
        // A phone at a pixel ratio of 3 that draws 21 frames a second with every pixel.
        SettlingCase{"PhoneAtPixelRatioThree", Device{0.002f, 0.0456f, 0.003f}, 0.5f, true, false},
        // Just too slow for every pixel: one step.
        SettlingCase{"SlightlySlow", Device{0.002f, 0.0165f, 0.003f}, 0.85f, true, false},
        // So slow that even the smallest scale misses the aim: it goes there and stays.
        SettlingCase{"HopelesslySlow", Device{0.002f, 0.5f, 0.003f}, RenderScaleController::kSteps.back(),
                     false, true},
        // Slow whatever the pixels (the display's copy of each frame, say): every pixel back.
        SettlingCase{"PixelsAreNotTheLimit", Device{0.04f, 0.001f, 0.003f}, 1.f, false, true}),
    [](const ::testing::TestParamInfo<SettlingCase>& param) { return std::string(param.param.name); });

TEST(RenderScaleControllerTest, AHeavyMomentLowersTheScaleAndItComesBackOnceItPasses) {
    RenderScaleController controller;
    const Device light{0.002f, 0.008f, 0.003f};
    Device heavy = light;
    heavy.fullSceneGraphics = 0.03f;
    const std::vector<float> scales =
        run(controller, 40, [&](float time) { return time >= 10 && time < 15 ? heavy : light; });
    EXPECT_LT(*std::min_element(scales.begin(), scales.end()), 1.f) << "the heavy moment lowered the scale";
    EXPECT_FLOAT_EQ(scales.back(), 1.f) << "and every pixel came back after it";
}

TEST(RenderScaleControllerTest, OccasionalHitchesAndScenesBeingLoadedLeaveTheScaleAlone) {
    RenderScaleController controller;
    // Every fifteenth frame stalls for a third of a second (a stream read, a collection).
    for (int frame = 0; frame < 3000; ++frame)
        controller.recordFrame(frame % 15 == 0 ? 0.33f : kAim, 0.004f, kAim);
    EXPECT_FLOAT_EQ(controller.scale(), 1.f);
    // A scene switch: a few long frames in a row, announced.
    controller.settle();
    for (int frame = 0; frame < RenderScaleController::kSettleFrames; ++frame)
        controller.recordFrame(0.3f, 0.3f, kAim);
    for (int frame = 0; frame < 100; ++frame)
        controller.recordFrame(kAim, 0.004f, kAim);
    EXPECT_FLOAT_EQ(controller.scale(), 1.f);
}

TEST(RenderScaleControllerTest, BusyFramesWithoutRoomToGrowStayAtTheirScale) {
    RenderScaleController controller;
    const Device slow{0.002f, 0.0456f, 0.003f};
    run(controller, 30, [&](float) { return slow; });
    const float settled = controller.scale();
    ASSERT_LT(settled, 1.f);
    // The aim is held, but the game's own work fills most of the frame: no room to grow.
    for (int frame = 0; frame < 6000; ++frame)
        controller.recordFrame(kAim, 0.8f * kAim, kAim);
    EXPECT_FLOAT_EQ(controller.scale(), settled);
}

TEST(RenderScaleControllerTest, ANewAimOrAResetForgetsWhatRanLong) {
    const Device phone{0.002f, 0.0456f, 0.003f};
    RenderScaleController controller;
    run(controller, 60, [&](float) { return phone; });
    ASSERT_FLOAT_EQ(controller.scale(), 0.5f);
    // Held at 30 frames a second the same device has room for more pixels.
    for (int frame = 0; frame < 3000; ++frame) {
        const float busy = std::max(phone.graphics(controller.scale()), phone.work);
        controller.recordFrame(std::ceil(busy / (2 * kAim) - 1e-4f) * 2 * kAim, phone.work, 2 * kAim);
    }
    EXPECT_GT(controller.scale(), 0.5f);
    controller.reset();
    EXPECT_FLOAT_EQ(controller.scale(), 1.f);
}

TEST(RenderScaleControllerTest, FiguresThatAreNotTimesAreIgnored) {
    RenderScaleController controller;
    for (int frame = 0; frame < 200; ++frame) {
        controller.recordFrame(NAN, 0.001f, kAim);
        controller.recordFrame(-1, 0.001f, kAim);
        controller.recordFrame(0.5f, 0.001f, 0);
    }
    EXPECT_FLOAT_EQ(controller.scale(), 1.f);
}

} // namespace
} // namespace ob
