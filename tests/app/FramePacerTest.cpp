// The frame-rate cap against displays of every rate, with jitter, and a loop that falls behind;
// and the pace the loop keeps for each setting on each kind of build.
#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <ostream>

namespace ob::app {
namespace {

// One display and cap to simulate. A cap of 0 means none, and the expected rate is in frames a
// second, the lower of display and cap.
struct DisplayCase {
    const char* name;
    double refreshRate;
    double jitter; // seconds each callback comes early or late, alternately
    int cap;
    double expectedRate;
};

// GoogleTest finds this by argument type, so it must stay in the struct's namespace. A failure
// then shows the case's name instead of its raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class FramePacerDisplays : public ::testing::TestWithParam<DisplayCase> {};

// The browser calls back once per refresh; the pacer says which callbacks draw a frame.
TEST_P(FramePacerDisplays, HoldsTheCapOnAverageAndNeverDrawsFasterThanTheDisplay) {
    const DisplayCase& c = GetParam();
    FramePacer pacer;
    pacer.setCap(c.cap);
    // Long enough for the average to settle: at 60 frames a second it gives 1200 frames, and the
    // 1% tolerance below allows 12 of them.
    constexpr double kSeconds = 20;
    int frames = 0;
    double lastFrame = -1, shortest = 1;
    for (long i = 0; i < static_cast<long>(kSeconds * c.refreshRate); ++i) {
        // Even callbacks come early and odd ones late, so the gaps alternate. At 60 Hz with 2 ms
        // of jitter they are about 20.7 and 12.7 ms around the true 16.7.
        const double now = static_cast<double>(i) / c.refreshRate + (i % 2 ? c.jitter : -c.jitter);
        if (!pacer.beginFrame(now)) continue;
        ++frames;
        if (lastFrame >= 0) shortest = std::min(shortest, now - lastFrame);
        lastFrame = now;
    }
    // The average is what counts, since single gaps are whole refreshes. A cap of 60 on 90 Hz
    // draws two callbacks of every three, with some frames 11 ms apart and others longer.
    EXPECT_NEAR(frames / kSeconds, c.expectedRate, c.expectedRate * 0.01);
    EXPECT_GE(shortest, 1 / c.refreshRate - 2 * c.jitter - 1e-9);
}

// The rates cover caps that divide the display's rate, such as 60 on 120 Hz, and ones that do not,
// such as 60 on 144 Hz, where 5 callbacks of 12 draw.
INSTANTIATE_TEST_SUITE_P(Rates, FramePacerDisplays,
                         ::testing::Values(DisplayCase{"Cap60On60Hz", 60, 0, 60, 60},
                                           DisplayCase{"Cap60On60HzWithJitter", 60, 0.002, 60, 60},
                                           DisplayCase{"Cap60On90Hz", 90, 0, 60, 60},
                                           DisplayCase{"Cap60On120Hz", 120, 0.001, 60, 60},
                                           DisplayCase{"Cap60On144Hz", 144, 0, 60, 60},
                                           DisplayCase{"Cap30On60Hz", 60, 0.002, 30, 30},
                                           DisplayCase{"Cap30On120Hz", 120, 0, 30, 30},
                                           DisplayCase{"NoCapOn120Hz", 120, 0, 0, 120},
                                           // A display slower than the cap sets the pace.
                                           DisplayCase{"Cap60On50Hz", 50, 0.001, 60, 50}),
                         [](const ::testing::TestParamInfo<DisplayCase>& param) {
                             // GoogleTest puts this in the test's name, so case names must be
                             // unique and free of spaces and punctuation.
                             return std::string(param.param.name);
                         });

TEST(FramePacerTest, ALoopThatFellBehindIsNotMadeToCatchUp) {
    FramePacer pacer;
    pacer.setCap(60);
    // Two seconds of frames that take 40 ms each, then a 240 Hz display's callbacks.
    double now = 0;
    // Each frame comes 40 ms after the last, later than the 16.7 ms the cap asks for, so none may
    // be refused. The loop draws 50 frames where the cap allowed 120; a pacer that kept those 70
    // as a debt would then draw too fast.
    for (int i = 0; i < 50; ++i, now += 0.04)
        ASSERT_TRUE(pacer.beginFrame(now));
    std::deque<double> recent;
    std::size_t most = 0;
    for (int i = 0; i < 240 * 3; ++i, now += 1.0 / 240) {
        if (!pacer.beginFrame(now)) continue;
        recent.push_back(now);
        // Keeps just the frames of the last quarter second. The deque cannot run empty here, as
        // the frame pushed above is always inside the window.
        while (recent.front() <= now - 0.25)
            recent.pop_front();
        most = std::max(most, recent.size());
    }
    // A quarter of a second at 60 holds 15 frames, and one more can fall at the window's edge.
    // Drawing on every callback would give about 60.
    EXPECT_LE(most, 16u) << "frames in any quarter of a second, at a cap of 60";
}

TEST(FramePacerTest, ALoopThatWaitsItselfIsToldHowLongAndThenDrawsOnTime) {
    FramePacer pacer;
    EXPECT_EQ(pacer.secondsUntilDue(5), 0) << "no cap, no wait";
    pacer.setCap(30);
    EXPECT_TRUE(pacer.beginFrame(10));
    // The frame at 10 makes the next one due at 10.0333, so at 10.01 there are 0.0233 seconds
    // left.
    EXPECT_NEAR(pacer.secondsUntilDue(10.01), 1.0 / 30 - 0.01, 1e-9);
    EXPECT_FALSE(pacer.beginFrame(10.01));
    // Asks at 10.0433, 10 ms after the due time. The call refused at 10.01 must not have pushed
    // that time back.
    EXPECT_TRUE(pacer.beginFrame(10 + pacer.secondsUntilDue(10) + 0.01));
    // A frame long overdue gives a wait of exactly 0, not a negative one.
    EXPECT_EQ(pacer.secondsUntilDue(11), 0) << "overdue";
}

// Inputs of frameRateFor, then the results wanted. A setting of 0 is the usual pace, a display
// rate of 0 is unknown and a cap of 0 is none.
struct PaceCase {
    const char* name;
    int setting;
    bool browser;
    bool vsync;
    int displayRate;
    int cap;
    int aimedRate;
};

void PrintTo(const PaceCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameRateSettings : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FrameRateSettings, CapAndAimFollowTheSettingAndTheBuild) {
    const PaceCase& c = GetParam();
    const FrameRate rate = frameRateFor(c.setting, c.browser, c.vsync, c.displayRate);
    EXPECT_EQ(rate.cap, c.cap);
    // The aim is a frame's length in seconds, so a rate of 60 is compared as 1 / 60, about 0.0167.
    EXPECT_FLOAT_EQ(rate.aim, 1.f / static_cast<float>(c.aimedRate));
}

// In a window with vsync the display keeps the pace, so a cap is wanted only where the setting is
// below the display's rate or that rate is unknown. Without vsync a cap of 144 holds the loop
// back, yet the aim stays 60. Only the rows with a setting of 30 aim at 30.
INSTANTIATE_TEST_SUITE_P(
    Builds, FrameRateSettings,
    ::testing::Values(PaceCase{"BrowserUsual", 0, true, true, 0, 60, 60},
                      PaceCase{"BrowserBattery", 30, true, true, 0, 30, 30},
                      PaceCase{"WindowUsualIsTheDisplay", 0, false, true, 60, 0, 60},
                      PaceCase{"FastDisplayAimsAtSixty", 0, false, true, 144, 0, 60},
                      PaceCase{"WindowBattery", 30, false, true, 60, 30, 30},
                      PaceCase{"CapAtTheDisplayRateIsTheDisplays", 60, false, true, 60, 0, 60},
                      PaceCase{"WithoutVsync", 0, false, false, 60, 144, 60},
                      PaceCase{"UnknownDisplayRate", 0, false, true, 0, 0, 60},
                      PaceCase{"CapOnAnUnknownDisplay", 30, false, true, 0, 30, 30}),
    [](const ::testing::TestParamInfo<PaceCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace ob::app
