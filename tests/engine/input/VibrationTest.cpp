// The game's vibration pulses reach the device only while the player allows them, and only as
// pulses that can be felt.
#include "engine/input/Vibration.h"

#include "support/RecordingVibration.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ob {
namespace {

TEST(VibrationTest, PulsesReachTheDeviceWhileAllowedWithTheirStrengthInRange) {
    test::RecordingVibration device;
    struct Case {
        float seconds, strength;
        bool felt;
        float feltStrength;
    };
    const Case cases[] = {{0.2f, 0.8f, true, 0.8f}, {0.35f, 3, true, 1}, {0, 1, false, 0},
                          {-1, 1, false, 0},        {0.2f, 0, false, 0}, {NAN, 1, false, 0},
                          {0.2f, NAN, false, 0}};
    for (const Case& c : cases) {
        device.pulses.clear();
        Vibration::pulse(c.seconds, c.strength);
        ASSERT_EQ(device.pulses.size(), c.felt ? 1u : 0u) << c.seconds << " s at " << c.strength;
        if (c.felt) {
            EXPECT_FLOAT_EQ(device.pulses[0].strength, c.feltStrength);
        }
    }
    device.pulses.clear();
    Vibration::setEnabled(false);
    Vibration::pulse(0.2f);
    EXPECT_TRUE(device.pulses.empty()) << "turned off by the player";
    Vibration::setEnabled(true);
    Vibration::pulse(0.2f);
    EXPECT_EQ(device.pulses.size(), 1u);
}

TEST(VibrationTest, WithoutADeviceAPulseIsNothing) {
    Vibration::setDevice(nullptr);
    Vibration::pulse(0.2f); // headless: no device, no crash
    test::RecordingVibration device;
    Vibration::pulse(0.2f);
    EXPECT_EQ(device.pulses.size(), 1u);
}

} // namespace
} // namespace ob
