// The gentlest filter: smoothing, tone darkening and DC removal.
#include "OnePoleFilter.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ob::synth {

OnePoleFilter::OnePoleFilter(float cutoffHz) {
    setCutoff(cutoffHz);
}

void OnePoleFilter::setCutoff(float cutoffHz) {
    const float fc = std::clamp(cutoffHz, 1.0f, 0.49f * static_cast<float>(SampleRate));
    coefficient_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * fc / static_cast<float>(SampleRate));
}

} // namespace ob::synth
