// A cheap smooth saturation curve shared by instruments, drums and effects.
#pragma once

namespace ob::synth {

struct SoftClip {
    // Close to tanh: linear near zero, bending smoothly to +-1 at +-3 and flat beyond.
    static float apply(float x) {
        if (x > 3.0f) return 1.0f;
        if (x < -3.0f) return -1.0f;
        const float x2 = x * x;
        return x * (27.0f + x2) / (27.0f + 9.0f * x2);
    }
};

} // namespace ob::synth
