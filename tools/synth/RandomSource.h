// A small deterministic random generator, so every build writes the same sounds.
#pragma once

#include <cstdint>

namespace ob::synth {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed);

    // Uniform in [0, 1).
    float uniform();
    // Uniform in [-1, 1): white noise.
    float bipolar() { return uniform() * 2.0f - 1.0f; }
    // Uniform in [min, max).
    float range(float min, float max) { return min + (max - min) * uniform(); }
    // Uniform integer in [0, count); 0 when count <= 0.
    int below(int count);
    bool chance(float probability) { return uniform() < probability; }

private:
    std::uint64_t state_;
};

} // namespace ob::synth
