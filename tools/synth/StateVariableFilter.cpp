// Trapezoidal-integrator state-variable filter: unlike the textbook Chamberlin form it does not
// blow up near the top of the band or when the cutoff jumps.
#include "StateVariableFilter.h"

#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ob::synth {

StateVariableFilter::StateVariableFilter(FilterMode mode) : mode_(mode) {
    set(1000.0f, 0.0f);
}

void StateVariableFilter::set(float cutoffHz, float resonance) {
    const float nyquistSafe = 0.45f * static_cast<float>(SampleRate);
    const float fc = std::clamp(cutoffHz, 10.0f, nyquistSafe);
    g_ = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(SampleRate));
    k_ = 2.0f - 1.96f * std::clamp(resonance, 0.0f, 1.0f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

void StateVariableFilter::reset() {
    s1_ = 0.0f;
    s2_ = 0.0f;
}

} // namespace ob::synth
