// A resonant filter that stays stable while its cutoff sweeps, the basis of most synth timbres.
#pragma once

namespace ob::synth {

enum class FilterMode { LowPass, BandPass, HighPass, Notch };

class StateVariableFilter {
public:
    explicit StateVariableFilter(FilterMode mode = FilterMode::LowPass);

    void setMode(FilterMode mode) { mode_ = mode; }
    // resonance 0 (gentle) .. 1 (near self-oscillation).
    void set(float cutoffHz, float resonance);
    float process(float input) {
        const float v3 = input - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2.0f * v1 - s1_;
        s2_ = 2.0f * v2 - s2_;
        switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return v1 * k_;
        case FilterMode::HighPass:
            return input - k_ * v1 - v2;
        case FilterMode::Notch:
            return input - k_ * v1;
        }
        return v2;
    }
    void reset();

private:
    FilterMode mode_;
    float g_ = 0.0f;
    float k_ = 2.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float s1_ = 0.0f;
    float s2_ = 0.0f;
};

} // namespace ob::synth
