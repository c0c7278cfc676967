// SplitMix64 steps: tiny, fast and good enough for noise and musical choices.
#include "RandomSource.h"

namespace ob::synth {

RandomSource::RandomSource(std::uint64_t seed) : state_(seed) {}

float RandomSource::uniform() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

int RandomSource::below(int count) {
    if (count <= 0) return 0;
    const int value = static_cast<int>(uniform() * static_cast<float>(count));
    return value < count ? value : count - 1;
}

} // namespace ob::synth
