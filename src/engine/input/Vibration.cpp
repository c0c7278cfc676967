// The player's switch between the game's pulses and the device that plays them.
#include "engine/input/Vibration.h"

#include <algorithm>

namespace ob {

void Vibration::setDevice(Device* device) {
    device_ = device;
}

void Vibration::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void Vibration::pulse(float seconds, float strength) {
    if (!enabled_ || !device_ || !(seconds > 0) || !(strength > 0)) return;
    device_->vibrate(seconds, std::min(strength, 1.f));
}

} // namespace ob
