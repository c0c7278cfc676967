// Channel weights of a position in the stereo field.
#pragma once

namespace ob::synth {

struct Pan {
    float left = 0.70710678f;
    float right = 0.70710678f;

    // Equal power keeps a sound equally loud wherever it sits; pan runs -1 (left) .. 1 (right).
    static Pan equalPower(float pan);
};

} // namespace ob::synth
