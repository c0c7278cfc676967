// A vibration device that keeps every pulse it is asked to play, installed for its lifetime.
#pragma once

#include "engine/input/Vibration.h"

#include <vector>

namespace ob::test {

class RecordingVibration : public Vibration::Device {
public:
    struct Pulse {
        float seconds;
        float strength;
    };

    RecordingVibration() { Vibration::setDevice(this); }
    ~RecordingVibration() override {
        Vibration::setDevice(nullptr);
        Vibration::setEnabled(true);
    }
    RecordingVibration(const RecordingVibration&) = delete;
    RecordingVibration& operator=(const RecordingVibration&) = delete;

    void vibrate(float seconds, float strength) override { pulses.push_back({seconds, strength}); }

    std::vector<Pulse> pulses;
};

} // namespace ob::test
