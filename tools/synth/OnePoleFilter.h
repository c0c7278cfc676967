// The gentlest filter: smoothing, tone darkening and DC removal.
#pragma once

namespace ob::synth {

class OnePoleFilter {
public:
    explicit OnePoleFilter(float cutoffHz = 1000.0f);

    void setCutoff(float cutoffHz);
    float lowPass(float input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }
    float highPass(float input) { return input - lowPass(input); }

private:
    float coefficient_ = 1.0f;
    float state_ = 0.0f;
};

} // namespace ob::synth
